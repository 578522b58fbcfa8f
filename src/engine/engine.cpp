#include "engine/engine.h"

#include <algorithm>

namespace gates {

Engine::Engine(Host& host, Log& log, std::uint32_t seed)
    : services_(host, log, seed), scene_(std::make_unique<Scene>(services_, "")) {}

void Engine::keep_preferences_in(const std::filesystem::path& path) {
  save_file_.emplace(path, services_.preferences, services_.log);
}

void Engine::step() {
  services_.clock.begin_frame();
  change_scene();
  scene_->start_scripts();
  gui_ = Gui(deliver_input());
  while (services_.clock.next_physics_step()) scene_->run_physics_step();
  scene_->run_frame_steps();
  scene_->scheduler().resume_due();
  scene_->run_animators();
  scene_->run_gui(gui_);
  touches_.release_unusable();
  scene_->destroy_due();
  if (save_file_) save_file_->end_frame();
}

Snapshot Engine::snapshot() {
  Snapshot snapshot = take_snapshot(*scene_);
  snapshot.overlay.insert(snapshot.overlay.end(), gui_.drawn().begin(), gui_.drawn().end());
  return snapshot;
}

void Engine::change_scene() {
  const SceneDefinition* next = services_.scenes.take_due();
  if (next == nullptr) return;
  touches_.release_all();
  services_.clock.restart_physics();
  scene_ = std::make_unique<Scene>(services_, next->name);
  scene_->build([&] { next->build(*scene_); });
}

std::vector<Click> Engine::deliver_input() {
  const auto is_back = [](const auto& event) { return std::holds_alternative<BackKey>(event); };
  services_.device.back_key_down = std::ranges::any_of(events_, is_back);
  auto clicks = touches_.deliver(*scene_, events_);
  events_.clear();
  return clicks;
}

}  // namespace gates
