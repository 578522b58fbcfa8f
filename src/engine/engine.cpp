/*
 * Runs the game a frame at a time. Events wait in a queue until `step`, which first changes scene
 * if one is due, then hands the input over, and only then runs physics, frame steps, routines,
 * animators and the immediate-mode pass. `snapshot` shows the scene as it stands, with that pass's
 * drawing on top.
 */
#include "engine/engine.h"

#include <algorithm>

namespace gates {

Engine::Engine(Host& host, Log& log, std::uint32_t seed)
    : services_(host, log, seed), scene_(std::make_unique<Scene>(services_, "")) {}

void Engine::keep_preferences_in(SaveLock file) {
  save_file_.emplace(std::move(file), services_.preferences, services_.log);
}

void Engine::queue(InputEvent event) {
  // In a 1000 by 1000 window the corner is (0, 125), so a finger at y 200 is queued at 75.
  const vec2 corner = services_.device.screen().corner;
  if (auto* down = std::get_if<FingerDown>(&event)) down->point -= corner;
  if (auto* up = std::get_if<FingerUp>(&event)) up->point -= corner;
  events_.push_back(event);
}

void Engine::step() {
  services_.clock.begin_frame();
  // False in the frame of a scene change, so that a back key pressed in the old scene is not
  // reported to the new one.
  const bool seen = !change_scene();
  scene_->start_scripts();
  gui_ = Gui(deliver_input(seen));
  while (services_.clock.next_physics_step()) scene_->run_physics_step();
  scene_->run_frame_steps();
  scene_->scheduler().resume_due();
  scene_->run_animators();
  scene_->run_gui(gui_);
  touches_.end_frame(*scene_);
  scene_->destroy_due();
  if (save_file_) save_file_->end_frame();
}

Snapshot Engine::snapshot() {
  Snapshot snapshot = take_snapshot(*scene_);
  snapshot.overlay.insert(snapshot.overlay.end(), gui_.drawn().begin(), gui_.drawn().end());
  return snapshot;
}

bool Engine::change_scene() {
  const SceneDefinition* next = services_.scenes.take_due();
  if (next == nullptr) return false;
  touches_.let_go();
  services_.clock.restart_physics();
  scene_ = std::make_unique<Scene>(services_, next->name);
  // The builder works on `*scene_`, so the new scene has to be in place first.
  scene_->build([&] { next->build(*scene_); });
  return true;
}

std::vector<Click> Engine::deliver_input(bool seen) {
  const auto is_back = [](const auto& event) { return std::holds_alternative<BackKey>(event); };
  services_.device.back_key_down = seen && std::ranges::any_of(events_, is_back);
  auto clicks = touches_.deliver(*scene_, events_, seen);
  events_.clear();
  return clicks;
}

}  // namespace gates
