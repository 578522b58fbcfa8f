#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/log.h"
#include "engine/name_map.h"

namespace gates {

class Scene;

struct SceneDefinition {
  std::string name;
  std::function<void(Scene&)> build;
  // Slow to make, so a background load makes them first, one in each frame.
  std::vector<const Sprite*> prepared{};
};

// The scenes by name, and the change of scene that has been asked for.
class SceneLoader {
 public:
  SceneLoader(Host& host, Log& log) : host_(host), log_(log) {}

  void define(const SceneDefinition& definition) { definitions_[definition.name] = definition; }

  // The scene replaces the present one as the next frame begins.
  void load(std::string_view name) { request(name, false); }
  // The present scene runs on until the new one is prepared.
  void load_in_background(std::string_view name) { request(name, true); }

  // The scene to change to in this frame, if any.
  const SceneDefinition* take_due();

 private:
  void request(std::string_view name, bool in_background);

  Host& host_;
  Log& log_;
  NameMap<SceneDefinition> definitions_;
  const SceneDefinition* requested_ = nullptr;
  std::vector<const Sprite*> unprepared_;
};

}  // namespace gates
