#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/game.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "match/referee.h"

namespace gates {

// Plays the real game with no window and no clock. Input passes through the same hit test as real
// fingers do, in the next frame. What cannot be done throws `std::invalid_argument`.
class Driver {
 public:
  struct Setup {
    std::filesystem::path save_file{};  // empty keeps progress in memory
    vec2 window_size{1280, 720};
    std::uint32_t seed = 1;
  };

  // Runs the title screen's first frame.
  Driver(Host& host, Log& log, const Setup& setup);

  void step(std::int64_t frames = 1);
  void down(std::string_view handler);
  void up(std::string_view handler);
  void tap(std::string_view handler);
  // At a pixel of the window.
  void touch(vec2 point);
  void back() { engine_.queue(BackKey{}); }
  // Asks for the fight scene as the menus would leave it. Both numbers are 1 to 18.
  void fight(int roster_index, int level);
  void set_health(float player, float opponent);

  [[nodiscard]] Engine& engine() { return engine_; }
  [[nodiscard]] Scene& scene() { return engine_.scene(); }
  [[nodiscard]] Preferences& preferences() { return engine_.services().preferences; }
  [[nodiscard]] vec2 in_window(vec2 on_screen) {
    return engine_.services().device.screen().corner + on_screen;
  }
  [[nodiscard]] bool in_fight() { return scene().name() == "level2"; }
  [[nodiscard]] Object& player() { return *scene().find_tagged("Player"); }
  [[nodiscard]] Object& opponent() { return *scene().find_tagged("enemy"); }
  [[nodiscard]] Gamemanager& referee() { return *scene().find("Referee")->get<Gamemanager>(); }
  // The handlers of the buttons that would take a touch now, in alphabetical order.
  [[nodiscard]] std::vector<std::string> buttons();
  [[nodiscard]] std::vector<std::string> texts();

 private:
  Engine engine_;
  std::map<std::string, FingerDown, std::less<>> held_;  // by handler
  std::int64_t next_finger_ = 1;
};

}  // namespace gates
