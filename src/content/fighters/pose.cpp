/*
 * Combines poses and turns them into bone frames. A key is added to a pose, two poses can be
 * mixed, and solve places a skeleton's bones to suit the result. The trunk has to be solved first,
 * because the arms hang from the chest frame and the legs from the hips, and each limb is then
 * bent to its target by the same two-bone solution. The spin comes last, so hands and feet are
 * described as if the body had not turned. Frames is filled step by step and shared by these
 * stages.
 */
#include "content/fighters/pose.h"

namespace gates {
namespace {

constexpr float foot_length = 0.62F;  // from the ankle to the ball
// Hip shifts are written for this height and scaled to the build: a shift of -0.418 lowers any
// fighter's hips by a tenth.
constexpr float usual_hip_height = 4.18F;

Arm mix(const Arm& from, const Arm& to, float share) {
  return {glm::mix(from.hand, to.hand, share), glm::mix(from.elbow, to.elbow, share),
          glm::mix(from.twist, to.twist, share), glm::mix(from.bend, to.bend, share)};
}

Leg mix(const Leg& from, const Leg& to, float share) {
  Leg leg{glm::mix(from.foot, to.foot, share), glm::mix(from.knee, to.knee, share),
          glm::mix(from.yaw, to.yaw, share), glm::mix(from.heel, to.heel, share)};
  const float step = glm::distance(from.foot, to.foot);
  // A step of 1 is lifted by 0.3 at its midpoint, and steps beyond 1.33 stop at 0.4. Taking the
  // larger height leaves a kick's own rise alone. When share overshoots, the lift is about 0,
  // which keeps the foot from being carried under the floor.
  leg.foot.y = glm::max(leg.foot.y, glm::min(step * 0.3F, 0.4F) * glm::sin(pi * saturate(share)));
  return leg;
}

// A bone runs down its own negative y axis and bends about x. The hinge must be of unit length and
// at right angles to the bone, or the matrix is no rotation.
quat frame_along(vec3 bone, vec3 hinge) {
  const vec3 up = -glm::normalize(bone);
  return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
}

struct Limb {
  Rigid upper, lower;
  vec3 end;
};

// Two bones from `root` to as near `target` as they reach, with their joint towards `pole`.
// `hinge_sign` is 1 for a joint that points forward when the limb hangs, as a knee does.
Limb reach_for(vec3 root, vec3 target, vec3 pole, vec2 lengths, float hinge_sign) {
  const float full = lengths.x + lengths.y;
  // The small offset keeps the direction defined when the target lies on the root.
  const vec3 line = glm::normalize(target - root + vec3(0, 0, 1e-4F));
  // The limb stops just short of straight, so the joint keeps a side to bend to. The lower limit
  // also keeps the square root below real, provided the two lengths differ by no more than a
  // quarter of their sum.
  const float span = glm::clamp(glm::distance(root, target), full * 0.25F, full * 0.995F);
  const vec3 out = glm::normalize(pole - line * glm::dot(pole, line) + vec3(1e-4F, 0, 0));
  // The law of cosines gives the joint's distance along the line. With two bones of 1 and a span
  // of 1.2 it is 0.6 along and 0.8 out.
  const float along = (span * span + lengths.x * lengths.x - lengths.y * lengths.y) / (2 * span);
  const vec3 joint = root + line * along + out * glm::sqrt(lengths.x * lengths.x - along * along);
  const vec3 end = root + line * span;
  // A knee points forward and an elbow back, which gives opposite cross products. The sign makes x
  // point left in both when the limb hangs.
  const vec3 hinge = glm::normalize(glm::cross(out, line)) * hinge_sign;
  return {{root, frame_along(joint - root, hinge)}, {joint, frame_along(end - joint, hinge)}, end};
}

vec3 ankle_of(const Leg& leg) {
  const float heel = glm::radians(glm::max(leg.heel, 0.0F));
  // The foot rolls over its ball, which stays put: a heel of 42 degrees raises the ankle by about
  // 0.41 and moves it forward by 0.16. A negative heel leaves the ankle where it is.
  const vec3 roll = vec3(0, glm::sin(heel), 1 - glm::cos(heel)) * foot_length;
  return leg.foot + y_axis * Skeleton::ankle_height + rotation_of({0, leg.yaw, 0}) * roll;
}

// Sinks the hips as far as it takes for each foot that stands on the floor to reach it.
Rigid place_hips(const Skeleton& skeleton, const Pose& pose) {
  Rigid hips{pose.hips, rotation_of(pose.pelvis)};
  hips.position.y = skeleton.hip_height() * (1 + pose.hips.y / usual_hip_height);
  const float length = (skeleton.thigh + skeleton.shin) * 0.99F;
  for (const auto& [leg, out] : {std::pair{pose.lead_leg, 1.0F}, {pose.rear_leg, -1.0F}}) {
    const vec3 gap = hips * (skeleton.hip_joint * vec3(out, 1, 1)) - ankle_of(leg);
    // The highest the hip may be above the ankle on a nearly straight leg. With a length of 4 and
    // 2 between them along the floor, that is 3.46. The lower bound of 2 keeps the root real in
    // very wide steps.
    const float highest =
        glm::sqrt(glm::max(length * length - gap.x * gap.x - gap.z * gap.z, 2.0F));
    // The hips are only lowered, and the second leg starts from what the first left. A foot up to
    // 0.5 high counts in full, one at 0.75 by half, and from 1 on it is in the air and has no say.
    hips.position.y -= glm::max(gap.y - highest, 0.0F) * saturate(2 - leg.foot.y * 2);
  }
  return hips;
}

void solve_trunk(const Skeleton& skeleton, const Pose& pose, Frames& frames) {
  const Build& build = skeleton.build;
  // A hunched back straightens on the floor.
  const float hunch = build.hunch * saturate(1.5F + pose.pelvis.x / 60);
  // Spine and chest each take half the bend, so a chest yaw of 24 becomes 12 and 12 more.
  const quat curve = rotation_of((pose.chest + x_axis * hunch) / 2.0F);
  const quat gaze = rotation_of(pose.head);
  frames[hips_bone] = place_hips(skeleton, pose);
  frames[spine_bone] = frames[hips_bone] * Rigid{Skeleton::spine_joint, curve};
  frames[chest_bone] = frames[spine_bone] * Rigid{Skeleton::chest_joint, curve};
  frames[neck_bone] = {frames[chest_bone] * Skeleton::neck_joint,
                       glm::slerp(frames[chest_bone].rotation, gaze, 0.45F)};
  frames[head_bone] = {frames[neck_bone] * Skeleton::head_joint, gaze};

  // The trunk is raised by the deepest of three overlaps with the floor, as one piece so that it
  // keeps its shape. This has to come before the limbs, which start from these frames.
  float lift = glm::max(0.66F * build.hips - frames[hips_bone].position.y, 0.0F);
  lift = glm::max(lift, 0.66F * build.chest - frames[chest_bone].position.y);
  lift = glm::max(lift, 0.68F * build.head - (frames[head_bone] * vec3(0, 0.6F, 0)).y);
  for (std::size_t bone = hips_bone; bone <= head_bone; ++bone) frames[bone].position.y += lift;
}

// Bends the wrist where the fingers would go through.
Rigid kept_off_the_floor(Rigid hand, float size) {
  const vec3 along = hand.rotation * -y_axis;
  // The lowest slope the fingers may have at this height. At one hand size above the floor it is
  // -0.7, and from 1.3 sizes up they may point straight down.
  const float steepest = 0.3F - hand.position.y / size;
  if (along.y >= steepest || steepest <= -1) return hand;
  const vec3 level = glm::normalize(along * vec3(1, 0, 1) + vec3(1e-4F, 0, 0));
  const vec3 raised = level * glm::sqrt(1 - steepest * steepest) + y_axis * steepest;
  return {hand.position, quat(along, raised) * hand.rotation};
}

void solve_arm(const Skeleton& skeleton, const Arm& arm, std::size_t side, Frames& frames) {
  const float out = side == 0 ? 1 : -1;
  // The shoulder follows the hand a little, as a collar bone lets it.
  const vec3 shoulder = frames[chest_bone] * (skeleton.shoulder_joint * vec3(out, 1, 1)) +
                        vec3(0, glm::max(arm.hand.y, 0.0F), arm.hand.z) * 0.14F;
  vec3 target = shoulder + arm.hand * (skeleton.upper_arm + skeleton.forearm);
  target.y = glm::max(target.y, 0.36F * skeleton.build.hands);
  const Limb limb =
      reach_for(shoulder, target, arm.elbow, {skeleton.upper_arm, skeleton.forearm}, -1);
  frames[left_arm + side] = limb.upper;
  // The forearm takes two fifths of the twist and the hand all of it, both counted from the
  // untwisted limb, so the turn is spread along the arm.
  frames[left_forearm + side] =
      limb.lower * Rigid{vec3(0), rotation_of({0, -out * arm.twist * 0.4F, 0})};
  frames[left_hand + side] = kept_off_the_floor(
      {limb.end, limb.lower.rotation * rotation_of({0, -out * arm.twist, out * arm.bend})},
      skeleton.build.hands);
}

void solve_leg(const Skeleton& skeleton, const Leg& leg, std::size_t side, Frames& frames) {
  const vec3 hip = frames[hips_bone] * (skeleton.hip_joint * vec3(side == 0 ? 1 : -1, 1, 1));
  const auto bent_towards = [&](vec3 pole) {
    return reach_for(hip, ankle_of(leg), pole, {skeleton.thigh, skeleton.shin}, 1);
  };
  Limb limb = bent_towards(leg.knee);
  // In a deep lunge the knee turns out instead of going through the floor.
  const float sunk = 0.75F - limb.lower.position.y;
  // A knee at 0.25 is 0.5 too low, which adds 0.75 outwards and 0.75 upwards to its direction. The
  // foot's target does not change.
  if (sunk > 0) limb = bent_towards(leg.knee + vec3(side == 0 ? 1 : -1, 1, 0) * sunk * 1.5F);
  const quat standing = rotation_of({leg.heel, leg.yaw, 0});
  const quat kicking = limb.lower.rotation * rotation_of({leg.heel, 0, 0});
  frames[left_thigh + side] = limb.upper;
  frames[left_shin + side] = limb.lower;
  // A standing foot keeps its own angle to the floor, and a raised one follows the shin. The
  // change runs from a height of 0.5 to 1.8, half way at 1.15.
  frames[left_foot + side] = {
      limb.end, glm::slerp(standing, kicking, glm::smoothstep(0.5F, 1.8F, leg.foot.y))};
}

}  // namespace

// Limbs are replaced before stride and drive act on them, so these also apply to a leg the key
// itself brings.
Pose operator+(Pose pose, const Key& key) {
  pose.hips += key.shift;
  pose.pelvis = key.pelvis.value_or(pose.pelvis);
  pose.chest = key.chest.value_or(pose.chest);
  pose.head = key.head.value_or(pose.head);
  pose.lead_arm = key.lead_arm.value_or(pose.lead_arm);
  pose.rear_arm = key.rear_arm.value_or(pose.rear_arm);
  pose.lead_leg = key.lead_leg.value_or(pose.lead_leg);
  pose.rear_leg = key.rear_leg.value_or(pose.rear_leg);
  pose.lead_leg.foot.z += key.stride;
  // Both ends have the same foot position, so mix sees no step and does not lift the foot. A drive
  // of 0.7 goes that share of the way to the raised heel.
  pose.rear_leg = mix(pose.rear_leg, {pose.rear_leg.foot, {-0.55, 0, 1}, -22, 42}, key.drive);
  pose.spin += key.spin;
  return pose;
}

// Angles are blended as plain numbers, not by the shortest way round, which is what lets a spin
// run through a whole turn.
Pose mix(const Pose& from, const Pose& to, float share) {
  return {glm::mix(from.hips, to.hips, share),    glm::mix(from.pelvis, to.pelvis, share),
          glm::mix(from.chest, to.chest, share),  glm::mix(from.head, to.head, share),
          mix(from.lead_arm, to.lead_arm, share), mix(from.rear_arm, to.rear_arm, share),
          mix(from.lead_leg, to.lead_leg, share), mix(from.rear_leg, to.rear_leg, share),
          glm::mix(from.spin, to.spin, share),    glm::mix(from.reach, to.reach, share)};
}

Frames solve(const Skeleton& skeleton, const Pose& pose) {
  Frames frames;
  solve_trunk(skeleton, pose, frames);
  solve_arm(skeleton, pose.lead_arm, 0, frames);
  solve_arm(skeleton, pose.rear_arm, left_to_right, frames);
  solve_leg(skeleton, pose.lead_leg, 0, frames);
  solve_leg(skeleton, pose.rear_leg, left_to_right, frames);
  if (pose.spin != 0) {
    const vec3 axis = frames[hips_bone].position;
    // The body turns about the upright line through the hips. Heights do not change, so what was
    // fitted to the floor stays so.
    const Rigid turn = Rigid{axis, rotation_of({0, pose.spin, 0})} * Rigid{-axis};
    for (Rigid& frame : frames) frame = turn * frame;
  }
  return frames;
}

}  // namespace gates
