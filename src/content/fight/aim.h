#pragma once

#include <array>

#include "content/fighters/clips.h"

namespace gates {

// A body as a column of balls, each a centre and a radius: hips, belly, chest, collar, head.
using Silhouette = std::array<vec4, 5>;

Silhouette silhouette_of(const Build& build, const Frames& frames);
vec4 ball_of(const Silhouette& body, Zone zone);

// The front of whatever makes the blow.
vec3 tip_of(Striker striker, const Build& build, const Frames& frames);

// What turns a move into a blow that lands on one particular body. It is in the attacker's space.
struct Aim {
  Striker striker = Striker::lead_hand;
  vec3 limb{0};  // moves the hand or foot, or for a head or shoulder the hips
  float step = 0;
  vec3 contact{0};

  // `target` is in the attacker's space too.
  static Aim at(const Silhouette& target, Zone zone, Striker striker, const Pose& impact,
                const Skeleton& skeleton);

  // Takes effect as far as the pose's `reach` says.
  [[nodiscard]] Pose applied(Pose pose, const Skeleton& skeleton) const;
};

}  // namespace gates
