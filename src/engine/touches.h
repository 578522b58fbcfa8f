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
  // Delivers one frame's events, and returns the clicks that are left for the GUI pass.
  std::vector<Click> deliver(const Scene& scene, std::span<const InputEvent> events);
  // Lets go of held buttons that have been hidden or disabled.
  void release_unusable();
  void release_all();

 private:
  struct Finger {
    std::int64_t id;
    vec2 down;
    Ref<Button> button;  // empty for a finger on the bare screen
  };

  void press(const Scene& scene, std::int64_t id, vec2 point);
  void press_key(const Scene& scene, char key);
  std::optional<Finger> release(std::int64_t id);
  std::optional<Click> lift(const Scene& scene, const FingerUp& event);

  std::vector<Finger> fingers_;
};

}  // namespace gates
