/*
 * Chains each joint's offset and turn onto its parent's frame, from the hips outwards, so a parent
 * must be set before its children.
 */
#include "content/physique/skeleton.h"

namespace gates {

Frames Skeleton::bind_pose() const {
  Frames frames;
  // For a default build this is 0.38 + 1.85 + 1.8 + 0.15 = 4.18.
  frames[hips_bone] = {{0, hip_height(), 0}};
  frames[spine_bone] = frames[hips_bone] * Rigid{spine_joint};
  frames[chest_bone] = frames[spine_bone] * Rigid{chest_joint};
  frames[neck_bone] = frames[chest_bone] * Rigid{neck_joint};
  frames[head_bone] = frames[neck_bone] * Rigid{head_joint};

  for (const std::size_t side : {std::size_t{0}, left_to_right}) {
    const float out = side == 0 ? 1 : -1;
    const auto join = [&](Bone bone, const Rigid& parent, vec3 joint, vec3 degrees) {
      // Mirroring flips x and the turns about y and z, but not the bend about x: the arm's 52
      // becomes -52 on the right, while the forearm's -35 stays.
      return frames[bone + side] =
                 parent * Rigid{joint * vec3(out, 1, 1), rotation_of(degrees * vec3(1, out, out))};
    };
    Rigid limb = join(left_arm, frames[chest_bone], shoulder_joint, {0, 0, 52});
    limb = join(left_forearm, limb, {0, -upper_arm, 0}, {-35, 0, 0});
    join(left_hand, limb, {0, -forearm, 0}, vec3(0));
    limb = join(left_thigh, frames[hips_bone], hip_joint, {0, 0, 15});
    limb = join(left_shin, limb, {0, -thigh, 0}, vec3(0));
    join(left_foot, limb, {0, -shin, 0}, vec3(0));
  }
  return frames;
}

}  // namespace gates
