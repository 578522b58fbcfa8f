#pragma once

#include <array>

#include "content/fighters/pose.h"

namespace gates {

// The scripts slide the fighters along the arena. This leaves each foot where it stands until it
// is too far behind, and then has it take a step.
class Footwork {
 public:
  // Once a frame, with how far forward the body has moved.
  void advance(float distance);
  [[nodiscard]] Pose applied(Pose pose) const;

 private:
  struct Foot {
    float lag = 0;  // from where the pose puts it
    float from = 0, to = 0;
    int frames_left = 0;
  };

  std::array<Foot, 2> feet_;  // lead, rear
};

}  // namespace gates
