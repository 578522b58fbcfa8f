#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/input.h"
#include "engine/ui.h"

namespace gates {

// Takes fingers to buttons. A button stays bound to its finger until the finger is lifted.
class Touches {
 public:
  // The longest gap between the halves of a double tap: 0.3 s.
  static constexpr int double_tap_frames = 18;

  // Delivers one frame's events, and returns the clicks that are left for the GUI pass. A scene
  // that has not been `seen` yet gets none of them: they were meant for the one before.
  std::vector<Click> deliver(const Scene& scene, std::span<const InputEvent> events, bool seen);
  // Follows the buttons that have appeared or gone in this frame.
  void end_frame(const Scene& scene);
  // The fingers stay down, but hold nothing and click nothing.
  void let_go();

 private:
  struct Finger {
    std::int64_t id;
    vec2 down{0};
    char key = 0;  // of a key of the keyboard, which acts as a finger on that key's button
    Ref<Button> button{};
    bool on_bare_screen = false;
  };

  static Ref<Object> target_of(const Scene& scene, const Finger& finger);
  static void hold(Finger& finger, Button& button);
  static void let_go(Finger& finger);
  void press(const Scene& scene, const Finger& finger, bool seen);
  std::optional<Finger> release(std::int64_t id);
  std::optional<Click> lift(const Scene& scene, const FingerUp& event);

  std::vector<Finger> fingers_;
  int double_tap_frames_left_ = 0;
};

}  // namespace gates
