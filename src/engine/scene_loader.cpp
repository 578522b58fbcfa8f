/*
 * Holds at most one pending change of scene, which `take_due` hands over once its sprites are
 * dealt with; a later valid request replaces it.
 */
#include "engine/scene_loader.h"

#include <utility>

namespace gates {

void SceneLoader::request(std::string_view name, bool in_background) {
  const auto found = definitions_.find(name);
  if (found == definitions_.end()) {
    log_.error("unknown scene: " + std::string(name));
    return;
  }
  requested_ = &found->second;
  unprepared_.clear();
  if (in_background) unprepared_ = requested_->prepared;
}

const SceneDefinition* SceneLoader::take_due() {
  while (!unprepared_.empty()) {
    const Sprite& sprite = *unprepared_.back();
    unprepared_.pop_back();
    // True ends the work for this call; after false the next sprite follows at once.
    if (host_.prepare(sprite)) return nullptr;
  }
  return std::exchange(requested_, nullptr);
}

}  // namespace gates
