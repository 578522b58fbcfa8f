#include "content/fight/aim.h"

#include <algorithm>

namespace gates {
namespace {

using enum Striker;

bool is_a_hand(Striker striker) {
  return striker == lead_hand || striker == rear_hand || striker == both_hands;
}
bool is_a_foot(Striker striker) { return striker == lead_foot || striker == rear_foot; }
bool is_a_kick(Striker striker) { return is_a_foot(striker) || striker == rear_knee; }
bool is_a_joint(Striker striker) {
  return striker == lead_elbow || striker == rear_elbow || striker == rear_knee;
}
bool is_the_trunk(Striker striker) { return striker == brow || striker == shoulder; }

// A limb can be steered a long way, but the hips only a little.
vec3 within_range(vec3 offset, Striker striker) {
  return is_the_trunk(striker) ? glm::clamp(offset, -0.8F, 0.3F) : glm::clamp(offset, -2.2F, 2.2F);
}

// A kick lands straight.
void straighten_leg(Aim& aim, const Frames& frames, const Skeleton& skeleton) {
  const std::size_t side = aim.striker == lead_foot ? 0 : left_to_right;
  const float span =
      glm::distance(frames[left_thigh + side].position, frames[left_foot + side].position);
  aim.limb.z += (skeleton.thigh + skeleton.shin) * 0.995F - span;
}

// The arm takes up some of the distance itself: bent at close quarters, and longer from afar,
// where a short hook would walk the fighter into the other's body.
void share_step_with_arm(Aim& aim, const Pose& impact, const Skeleton& skeleton) {
  const Arm& arm = aim.striker == lead_hand ? impact.lead_arm : impact.rear_arm;
  const float slack = glm::max(0.9F - arm.hand.z, 0.0F) * (skeleton.upper_arm + skeleton.forearm);
  aim.limb.z = aim.step < 0 ? glm::max(aim.step, -0.35F) : glm::min(aim.step / 2, slack);
  aim.step -= aim.limb.z;
}

void step_up_to(Aim& aim, vec4 ball, vec3 tip) {
  aim.contact = {ball.x, tip.y, ball.z - ball.w * 0.9F};
  aim.step += aim.contact.z - tip.z;
}

}  // namespace

Silhouette silhouette_of(const Build& build, const Frames& frames) {
  return {{{frames[hips_bone].position, 0.6F * build.hips},
           {frames[spine_bone] * vec3(0, 0.15, 0.3F * build.belly),
            0.52F * build.waist + 0.3F * build.belly},
           {frames[chest_bone] * vec3(0, 0.35, 0), 0.66F * build.chest},
           {frames[neck_bone].position, 0.42F * build.neck},
           {frames[head_bone] * vec3(0, 0.36, 0.05), 0.5F * build.head}}};
}

vec4 ball_of(const Silhouette& body, Zone zone) {
  if (zone == Zone::head) return body[4];
  return zone == Zone::chest ? body[2] : body[1];
}

vec3 tip_of(Striker striker, const Build& build, const Frames& frames) {
  const vec3 knuckles{0, -0.45F * build.hands, 0};
  const vec3 sole{0, -0.25, 0.4};
  switch (striker) {
    case lead_hand: return frames[left_hand] * knuckles;
    case rear_hand:
    case both_hands: return frames[right_hand] * knuckles;
    case lead_elbow: return frames[left_forearm].position + z_axis * 0.15F;
    case rear_elbow: return frames[right_forearm].position + z_axis * 0.15F;
    case lead_foot: return frames[left_foot] * sole;
    case rear_foot: return frames[right_foot] * sole;
    case rear_knee: return frames[right_shin].position + z_axis * 0.2F;
    case brow: return frames[head_bone] * vec3(0, 0.7, 0) + z_axis * 0.5F * build.head;
    case shoulder: break;
  }
  return frames[left_arm].position + z_axis * 0.35F * build.arms;
}

// Tries the blow a few times, each time taking up what it missed by.
Aim Aim::at(const Silhouette& target, Zone zone, Striker striker, const Pose& impact,
            const Skeleton& skeleton) {
  constexpr int tries = 3;
  const vec4 ball = ball_of(target, zone);
  Aim aim{.striker = striker};
  const auto try_it = [&] { return solve(skeleton, aim.applied(impact, skeleton)); };
  for (int attempt = 0; attempt < tries; ++attempt) {
    const Frames frames = try_it();
    const vec3 tip = tip_of(striker, skeleton.build, frames);
    step_up_to(aim, ball, tip);
    aim.limb = within_range(aim.limb + vec3(ball.x - tip.x, ball.y - tip.y, 0), striker);
    if (is_a_foot(striker)) straighten_leg(aim, frames, skeleton);
    if (is_a_hand(striker) && attempt == 0) share_step_with_arm(aim, impact, skeleton);
  }

  // A limb that cannot get as high or as low as the zone strikes whatever is level with it.
  const vec3 tip = tip_of(striker, skeleton.build, try_it());
  const auto height_off = [&](const vec4& other) { return glm::abs(other.y - tip.y); };
  step_up_to(aim, std::ranges::min(target, {}, height_off), tip);
  return aim;
}

Pose Aim::applied(Pose pose, const Skeleton& skeleton) const {
  const vec3 offset = limb * pose.reach;
  move_striker(pose, striker, offset / (skeleton.upper_arm + skeleton.forearm), offset);
  if (is_the_trunk(striker)) pose.hips += offset;
  if (is_a_joint(striker)) pose.hips.x += glm::clamp(offset.x, -0.5F, 0.5F);

  // Behind a punch the rear foot stays put for as long as the leg allows.
  const float rear_stride = is_a_kick(striker) ? step : step - glm::clamp(step, -0.4F, 0.45F);
  const auto move_foot = [&](Leg& leg, float distance) {
    leg.foot.z += distance * pose.reach;
    leg.foot.y += glm::min(glm::abs(distance) * 0.3F, 0.35F) * glm::sin(pi * saturate(pose.reach));
  };
  pose.hips.z += step * pose.reach;
  // Far in, the lead foot stops short and goes round the other's, which stands on the same line.
  const float far_in = striker == lead_foot ? 0 : saturate(step - 0.4F);
  move_foot(pose.lead_leg, step - (is_a_kick(striker) ? 0 : far_in * 0.45F));
  pose.lead_leg.foot.x -= far_in * 0.75F * pose.reach;
  move_foot(pose.rear_leg, rear_stride);
  return pose;
}

}  // namespace gates
