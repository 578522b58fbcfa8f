#include "content/fight/footwork.h"

namespace gates {
namespace {

constexpr int step_frames = 7;
constexpr float stride = 0.28F;  // to either side of where the pose puts the foot
constexpr float at_rest = 0.004F;
constexpr float near_enough = 0.1F;

float progress(int frames_left) { return 1 - static_cast<float>(frames_left) / step_frames; }

}  // namespace

void Footwork::advance(float distance) {
  for (Foot& foot : feet_) {
    if (foot.frames_left == 0) {
      foot.lag -= distance;
    } else {
      foot.lag =
          glm::mix(foot.from, foot.to, glm::smoothstep(0.0F, 1.0F, progress(--foot.frames_left)));
    }
  }
  if (feet_[0].frames_left > 0 || feet_[1].frames_left > 0) return;

  const bool moving = glm::abs(distance) > at_rest;
  // Of two feet that lag alike, the one on the side that the body is moving to goes first.
  Foot& foot = glm::abs(feet_[0].lag) + distance > glm::abs(feet_[1].lag) ? feet_[0] : feet_[1];
  if (glm::abs(foot.lag) > (moving ? stride : near_enough)) {
    foot = {foot.lag, foot.lag, moving ? glm::sign(distance) * stride * 0.8F : 0, step_frames};
  }
}

Pose Footwork::applied(Pose pose) const {
  const auto place = [](Leg& leg, const Foot& foot) {
    const float standing = saturate(1 - leg.foot.y);
    leg.foot.z += foot.lag * standing;
    leg.foot.y += 0.18F * glm::sin(pi * progress(foot.frames_left)) * standing;
  };
  place(pose.lead_leg, feet_[0]);
  place(pose.rear_leg, feet_[1]);
  return pose;
}

}  // namespace gates
