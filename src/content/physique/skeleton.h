#pragma once

#include <array>

#include "engine/mesh.h"

namespace gates {

// A model faces +z, with its left at +x. At a `size` of 1 it stands about 8 units tall.

// A fighter's proportions. Unless noted, 1 is an athletic man.
struct Build {
  float size = 1;
  float shoulders = 1;
  float chest = 1;
  float waist = 1;
  float hips = 1;
  float arms = 1;  // thickness
  float legs = 1;  // thickness
  float neck = 1;
  float head = 1;
  float hands = 1;
  float arm_length = 1;
  float leg_length = 1;
  float muscle = 1;  // 0 is smooth
  float belly = 0;
  float bust = 0;
  float hunch = 0;  // degrees
};

// A limb's bone runs down its own -y, and its joint bends about its own x.
enum Bone : std::size_t {
  hips_bone,
  spine_bone,
  chest_bone,
  neck_bone,
  head_bone,
  left_arm,
  left_forearm,
  left_hand,
  left_thigh,
  left_shin,
  left_foot,
  right_arm,
  right_forearm,
  right_hand,
  right_thigh,
  right_shin,
  right_foot,
  bone_count,
};

static_assert(bone_count == Mesh::skeleton_bones);

inline constexpr std::size_t left_to_right = right_arm - left_arm;

using Frames = std::array<Rigid, bone_count>;

// The lengths of a build's bones, and each joint's place in its parent's frame.
struct Skeleton {
  static constexpr float ankle_height = 0.38F;
  static constexpr vec3 spine_joint{0, 0.55F, 0};
  static constexpr vec3 chest_joint{0, 0.7F, 0};
  static constexpr vec3 neck_joint{0, 1.05F, -0.07F};
  static constexpr vec3 head_joint{0, 0.38F, 0.06F};

  explicit Skeleton(const Build& proportions)
      : build(proportions),
        upper_arm(1.35F * build.arm_length),
        forearm(1.2F * build.arm_length),
        thigh(1.85F * build.leg_length),
        shin(1.8F * build.leg_length),
        shoulder_joint(0.98F * build.shoulders, 0.78F, -0.05F),
        hip_joint(0.4F * build.hips, -0.15F, 0) {}

  [[nodiscard]] float hip_height() const { return ankle_height + thigh + shin - hip_joint.y; }
  // Arms and legs apart, so that they can be modelled and weighted without touching.
  [[nodiscard]] Frames bind_pose() const;

  Build build;
  float upper_arm, forearm, thigh, shin;
  vec3 shoulder_joint, hip_joint;  // the left ones
};

}  // namespace gates
