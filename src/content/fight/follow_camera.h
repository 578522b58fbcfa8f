#pragma once

#include <optional>

#include "content/fight/figure.h"

namespace gates {

// Carries the main camera along the arena, keeping both fighters whole and large. The camera is
// its child, so a shake, which moves the camera's local position, rides on top.
class FollowCamera : public Script {
  void on_start() override;
  void on_frame() override;
  void on_draw() override;
  [[nodiscard]] vec3 middle() const;

  std::vector<Ref<Figure>> figures_;
  std::optional<vec3> centre_;
  float tallest_ = 1;
};

}  // namespace gates
