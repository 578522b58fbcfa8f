/*
 * Computes the pose of a fighter at a given time in each of its actions. Most clips build a few
 * key poses by adding offsets to the guard of the fighter's style, and play() blends between them
 * along a list of timed beats; idle, block and triumph sway with swell() instead. The clips keep
 * no playback state, so the same time gives the same pose and frames may be asked for in any
 * order.
 */
#include "content/fighters/clips.h"

#include <array>
#include <initializer_list>

namespace gates {
namespace {

enum class Ease { both, in, out, none };

// Holds its pose by reference, so a beat made from a temporary pose is good only within the call
// to play() that it is written in.
struct Beat {
  float time;
  const Pose& pose;
  Ease ease = Ease::both;  // of the way to this pose
};

// Each curve runs from 0 to 1 and differs only between: at a share of 0.5, both and none give 0.5,
// in gives 0.25 and out gives 0.75.
float eased(Ease ease, float share) {
  switch (ease) {
    case Ease::both: return glm::smoothstep(0.0F, 1.0F, share);
    case Ease::in: return share * share;
    case Ease::out: return share * (2 - share);
    case Ease::none: break;
  }
  return share;
}

// Needs at least one beat, with times in ascending order. A time before the first beat gives the
// first pose, and one past the last holds the last. In wind_up(), a time of 0.08 is halfway to the
// beat at 0.16, and Ease::out makes that 0.75 of the way. The ease of the first beat is never
// used.
Pose play(float time, std::initializer_list<Beat> beats) {
  const Beat* from = beats.begin();
  for (const Beat* to = from + 1; to != beats.end(); from = to++) {
    if (time >= to->time) continue;
    return mix(from->pose, to->pose,
               eased(to->ease, saturate((time - from->time) / (to->time - from->time))));
  }
  return from->pose;
}

// From 0 up to 1 and back, `rate` times a second.
float swell(float time, float rate) { return (1 - glm::cos(2 * pi * rate * time)) / 2; }

// clang-format off
constexpr Key brace{
    .shift = {0, -0.22, -0.25}, .pelvis = vec3{8, -30, 0}, .chest = vec3{12, 0, 0}, .head = vec3{20, -16, 0},
    .lead_arm = Arm{{-0.25, 0.26, 0.38}, {0.1, -0.7, 1}, 0}, .rear_arm = Arm{{0.2, 0.22, 0.56}, {-0.3, -0.8, 1}, 0}};
// Added on top of the brace, not to the bare guard.
constexpr Key brace_jarred{
    .shift = {0, -0.15, -0.45}, .pelvis = vec3{-2, -34, 0}, .chest = vec3{10, -4, 0}, .head = vec3{24, -22, 0}};

// Indexed by the value of Zone, so the order must follow that enumeration. The first one also
// starts every fall.
constexpr std::array<Key, 4> recoils{{
    {.shift = {0, 0.1, -0.35}, .pelvis = vec3{-8, -40, 0}, .chest = vec3{-24, -8, 6}, .head = vec3{-42, -42, 12},
     .lead_arm = Arm{{0.1, -0.25, 0.72}, {0.5, -1, 0}, 50}, .rear_arm = Arm{{-0.42, -0.42, 0.2}, {-0.3, -0.5, -1}, 50}},
    {.shift = {0, -0.2, -0.85}, .pelvis = vec3{-27, -30, 0}, .chest = vec3{-16, -6, 0}, .head = vec3{12, -26, 0},
     .lead_arm = Arm{{0.3, 0.42, 0.82}, {0.6, -1, 0}, 80, -35}, .rear_arm = Arm{{-0.45, -0.2, 0.84}, {-0.6, -1, 0}, 80, -35},
     .lead_leg = Leg{{0.4, 0.06, 1.35}, {0.1, 0.5, 1}, -10, -32}},
    {.shift = {0, -0.15, -1.0}, .pelvis = vec3{20, -30, 0}, .chest = vec3{30, -4, 0}, .head = vec3{26, -26, 0},
     .lead_arm = Arm{{-0.2, -0.55, 0}, {1, 0, 0.2}, 20}, .rear_arm = Arm{{-0.05, -0.6, 0.1}, {-1, 0.1, -0.5}, 20}},
    {.shift = {0, -0.25, -0.8}, .pelvis = vec3{6, -56, -12}, .chest = vec3{14, -12, -22}, .head = vec3{10, -44, -18},
     .lead_arm = Arm{{-0.2, -0.5, 0.05}, {0.6, -0.3, 1}, 20}, .rear_arm = Arm{{-0.3, -0.1, -0.35}, {0, -1, -0.5}, 50}},
}};

constexpr Pose toppling{
    {0, -0.7, -0.8}, {-52, -16, 0}, {-18, -6, 0}, {-75, -20, 0},
    {{0.3, 0.5, 0.65}, {1, 0, 0}, 50}, {{-0.45, 0.35, 0.6}, {-1, 0, 0}, 50},
    {{0.5, 1.5, 2.0}, {0.1, 1, 0.6}, 0, 25}, {{-0.5, 0.5, 0.8}, {-0.3, 0.6, 1}, -20, 30}};
constexpr Pose landing{
    {0, -3.7, -0.7}, {-86, 0, 0}, {4, 0, 0}, {-70, -10, 0},
    {{0.5, 0.6, 0}, {1, 0.2, 0.3}, 50}, {{-0.6, 0.5, 0.1}, {-1, 0.2, 0.3}, 50},
    {{0.6, 1.7, 2.2}, {0.1, 1, 0}, 0, 10}, {{-0.6, 1.0, 2.4}, {-0.2, 1, 0}, -20, 10}};
// The end of fall() and the start of get_up(), so the body does not jump between the two clips.
constexpr Pose fallen{
    {0, -3.7, -0.8}, {-88, 0, 0}, {0, -8, 0}, {-62, -50, 38},
    {{0.6, -0.3, -0.55}, {1, 0.3, 0.6}, 0}, {{-0.6, -0.3, 0.62}, {-1, 0.3, -0.6}, 60},
    {{0.55, 0, 1.8}, {0.2, 1, 0}, 5, -12}, {{-0.75, 0.05, 2.65}, {-0.4, 1, 0}, -25, -62}};
constexpr Pose sitting{
    {0, -3.4, -0.8}, {-28, -20, 0}, {26, -8, 0}, {10, -20, 0},
    {{0, -0.3, 0.7}, {1, -0.5, 0}, 40}, {{-0.3, -0.9, -0.35}, {-0.3, 0, -1}, 60, 60},
    {{0.45, 0, 1.4}, {0.2, 1, 0.3}}, {{-0.7, 0, 0.8}, {-0.7, 1, 0.3}, -40}};
constexpr Key crouch{
    .shift = {0, -1.3, -0.3}, .pelvis = vec3{32, -34, 0}, .chest = vec3{16, 0, 0}, .head = vec3{6, -20, 0},
    .lead_arm = Arm{{0, -0.55, 0.2}, {1, 0, 0}, 50}, .rear_arm = Arm{{-0.2, -0.85, 0.1}, {-0.5, 0, -1}, 50}, .drive = 1};
// clang-format on

}  // namespace

// The offsets are added to where the pose already has the limb. With both_hands, each hand gets
// the whole offset.
void move_striker(Pose& pose, Striker striker, vec3 for_a_hand, vec3 for_a_foot) {
  using enum Striker;
  if (striker == lead_hand || striker == both_hands) pose.lead_arm.hand += for_a_hand;
  if (striker == rear_hand || striker == both_hands) pose.rear_arm.hand += for_a_hand;
  if (striker == lead_foot) pose.lead_leg.foot += for_a_foot;
  if (striker == rear_foot) pose.rear_leg.foot += for_a_foot;
}

Pose Clips::impact(Zone zone) const {
  const Key& strike = style_.move(zone).strike;
  Pose pose = guard_ + strike;
  // A kick is thrown from over the standing foot, wherever the stance has put that.
  if (strike.lead_leg) pose.hips.z = pose.rear_leg.foot.z + 0.6F;
  // The rear leg kicks here, so the lead foot is the one stood on.
  if (strike.rear_leg) pose.hips.z = pose.lead_leg.foot.z - 0.1F;
  if (strike.lead_leg || strike.rear_leg) pose.hips.y = -0.15F;
  pose.reach = 1;
  return pose;
}

// An amount of 0 is the guard and 1 the full load; wind_up() asks for more than 1 to draw back
// further.
Pose Clips::loaded(Zone zone, float amount) const {
  return mix(guard_, guard_ + style_.move(zone).load, amount);
}

Pose Clips::idle(float time) const {
  const Stance& stance = style_.stance;
  Pose pose = mix(guard_, guard_ + stance.breath, swell(time, stance.tempo));
  // The hands lag behind the body, as weights do.
  pose.lead_arm.hand.y += 0.05F * (swell(time - 0.12F, stance.tempo) - 0.5F);
  pose.rear_arm.hand.y += 0.04F * (swell(time - 0.2F, stance.tempo) - 0.5F);
  return pose;
}

// The opponent's wind-up state is timed at 0.3 seconds, short of the last beat, so the body is
// still drawing back when the blow begins.
Pose Clips::wind_up(Zone zone, float time) const {
  return play(time,
              {{0, guard_}, {0.16F, loaded(zone, 1.1F), Ease::out}, {0.4F, loaded(zone, 1.25F)}});
}

Pose Clips::attack(Zone zone, const AttackTiming& timing, float time) const {
  const Move& move = style_.move(zone);
  // A blow that starts with more than a full load keeps it until the swing; one that starts with
  // less builds up to 1.
  const Pose load = loaded(zone, glm::max(timing.initial_load, 1.0F));
  const Pose strike = impact(zone);
  // Halfway between load and strike, the striking limb is pushed out by the arc, so it travels in
  // a curve and not a straight line.
  Pose swing = mix(load, strike, 0.5F);
  move_striker(swing, move.striker, move.arc, move.arc);
  Pose held = strike;
  held.chest.x += 3;
  held.hips.y -= 0.06F;
  Pose home = guard_;
  // The way home keeps the spin of the strike. A blow that spins by 360 degrees therefore stays at
  // 360, which the remainder below turns into 0, instead of unwinding through the whole circle.
  home.spin = strike.spin;

  // The swing is placed 0.6 of the way from loaded to impact: at 0.16 if those are 0.1 and 0.2. It
  // gathers speed up to there, and Ease::none then keeps the limb from slowing before it lands.
  Pose pose = play(time, {{0, loaded(zone, timing.initial_load)},
                          {timing.loaded, load, Ease::out},
                          {glm::mix(timing.loaded, timing.impact, 0.6F), swing, Ease::in},
                          {timing.impact, strike, Ease::none},
                          {timing.released, held, Ease::out},
                          {timing.recovered, home}});
  pose.spin = std::remainder(pose.spin, 360.0F);  // so that a cross-fade takes the short way round
  return pose;
}

Pose Clips::block(float time) const {
  Pose pose = guard_ + brace;
  // The sway is 0 at time 0, so the clip begins in the same braced pose as blocked_hit().
  pose.hips.y -= 0.05F * swell(time, 1.2F);
  return pose;
}

Pose Clips::blocked_hit(float time) const {
  const Pose braced = guard_ + brace;
  const Pose jarred = braced + brace_jarred;
  // Three tenths of the jolt remain after 0.3 seconds, and are held until the state ends.
  return play(time, {{0, braced}, {0.04F, jarred, Ease::out}, {0.3F, mix(braced, jarred, 0.3F)}});
}

// Starts 0.35 into the recoil, so that the blow shows from the first frame. The length must be
// above about 0.16, or the third beat would come before the one at 0.07; a length of 0.23 puts it
// at 0.1035.
Pose Clips::hit(Zone zone, float twist, float length, float time) const {
  Pose struck = guard_ + recoils[static_cast<std::size_t>(zone)];
  struck.chest.y += twist;
  return play(time, {{0, mix(guard_, struck, 0.35F)},
                     {0.07F, struck, Ease::out},
                     {length * 0.45F, mix(guard_, struck, 0.8F)},
                     {length, guard_}});
}

Pose Clips::fall(float time) const {
  const Pose struck = guard_ + recoils.front();
  Pose bounce = mix(landing, fallen, 0.5F);
  // Lifts the hips between landing and lying still, for one bounce off the floor.
  bounce.hips.y += 0.65F;
  return play(time, {{0, struck},
                     {0.12F, mix(guard_, struck, 1.3F), Ease::out},
                     {0.36F, toppling, Ease::none},
                     {0.6F, landing, Ease::in},
                     {0.72F, bounce, Ease::out},
                     {0.9F, fallen, Ease::in}});
}

Pose Clips::get_up(float time) const {
  Pose crouched = guard_ + crouch;
  // Set outright, not added, so that the crouch is equally low whatever the guard.
  crouched.hips.y = -1.9F;
  // The last beat matches timing::get_up, so the two should change together.
  return play(time, {{0, fallen}, {0.25F, sitting}, {0.5F, crouched}, {0.75F, guard_}});
}

Pose Clips::triumph(float time) const {
  Pose pose = Pose{} + style_.stance.triumph;
  // The slow swell, 2.5 seconds long, fades the quick one in and out, so the laughter comes in
  // bursts.
  const float laugh = swell(time, 3) * swell(time, 0.4F);
  pose.hips.y -= 0.06F + 0.06F * laugh;
  pose.chest.x += 4 * laugh - 3 * swell(time, 0.4F);
  pose.head.x -= 5 * laugh;
  return pose;
}

}  // namespace gates
