#pragma once

#include <cstdint>
#include <variant>

#include "engine/math.h"

namespace gates {

// Points are in pixels. A mouse is one more finger.
struct FingerDown {
  std::int64_t finger;
  vec2 point;
};
struct FingerUp {
  std::int64_t finger;
  vec2 point;
};
struct KeyDown {
  char key;
};
struct KeyUp {
  char key;
};
struct BackKey {};
// No finger or key that is down now will ever report going up.
struct FocusLost {};

using InputEvent = std::variant<FingerDown, FingerUp, KeyDown, KeyUp, BackKey, FocusLost>;

// A finger that went down and up without meeting a retained-mode widget.
struct Click {
  vec2 down;
  vec2 up;
};

}  // namespace gates
