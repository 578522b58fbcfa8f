/*
 * Defines the attacks as data: what each strikes with, a key for the body drawn back, a key for
 * the blow and, for curved blows, an arc. Small constexpr functions supply the trunk and the idle
 * limbs of the common kinds, and a move passes in its own striking limb; moves that fit none of
 * them are written out. Both keys are changes to the guard, and adding a key to a pose adds shift,
 * stride and spin but replaces angles and limbs. A strike therefore has to repeat whatever it
 * wants to keep from its load.
 */
#include "content/fighters/moves.h"

namespace gates::moves {
namespace {

using enum Striker;

// clang-format off
constexpr Arm lead_tucked{{-0.05, -0.2, 0.34}, {0.4, -1, -0.6}, 15};
// The x axis runs to the fighter's left, so outwards is positive for the lead arm and negative for
// the rear one. That is why the elbow's x changes sign between the two tucked arms.
constexpr Arm rear_tucked{{-0.1, -0.16, 0.36}, {-0.4, -1, -0.5}, 15};
constexpr Arm lead_at_hip{{0.1, -0.5, -0.02}, {0.1, 0, -1}, -60};
constexpr Arm rear_at_hip{{-0.14, -0.5, -0.06}, {-0.1, 0, -1}, -60};
constexpr Arm lead_measuring{{-0.1, -0.05, 0.8}, {0.3, -1, 0}, 60, 20};
constexpr Arm rear_flung_back{{-0.25, -0.35, -0.8}, {0, -1, 0.3}, 60};
constexpr Arm lead_flung_back{{0.3, -0.45, -0.6}, {0.3, 0.5, -1}, 40};

// The trunk of a blow with the lead side, and of one with the rear side: coiled, then let go.
constexpr Key lead_load(Arm arm) {
  // The chest's yaw is relative to the pelvis, so the shoulders stand at -22 + 16 = -6 degrees,
  // almost square. In lead_blow they reach -62 - 16 = -78, a turn of 72 degrees that carries the
  // lead shoulder forward.
  return {.shift = {0, -0.1, -0.4}, .pelvis = vec3{0, -22, 0}, .chest = vec3{-2, 16, 0}, .lead_arm = arm};
}
constexpr Key lead_blow(Arm arm, Arm other = rear_tucked, float lean = 0) {
  // Lean both sinks the hips and rolls the trunk. The shovel hook's 18 gives a drop of 0.1 + 0.45
  // = 0.55, a pelvis roll of -13 and a chest roll of -15.
  return {.shift = {0, -0.1 - lean / 40, 0.3}, .pelvis = vec3{4, -62, -4 - lean / 2}, .chest = vec3{4, -16, -6 - lean / 2},
          .head = vec3{8, -22, 0}, .lead_arm = arm, .rear_arm = other, .stride = 0.3};
}
constexpr Key rear_load(Arm arm, float lean = 0) {
  // Here lean is a forward pitch, and a negative one tips the trunk back: the haymaker's -8 raises
  // the hips to 0.08. The shoulders are wound to -58 - 24 = -82 degrees.
  return {.shift = {0, -0.12 - lean / 40, -0.45}, .pelvis = vec3{lean, -58, 4}, .chest = vec3{lean / 2, -24, 6},
          .lead_arm = lead_measuring, .rear_arm = arm};
}
constexpr Key rear_blow(Arm arm, Arm other = lead_tucked, float lean = 10) {
  // The shoulders come round to 2 + 24 = 26 degrees, 108 from where rear_load left them. The full
  // drive puts the rear foot on its toes, so that the leg seems to push the blow.
  return {.shift = {0, -0.05 - lean / 70, 0.45}, .pelvis = vec3{lean, 2, 0}, .chest = vec3{lean * 0.7F, 24, 0},
          .head = vec3{lean / 2, -10, 0}, .lead_arm = other, .rear_arm = arm, .stride = 0.15, .drive = 1};
}

// The same for a kick with the lead leg, side on.
constexpr Key lead_chamber(vec3 foot) {
  // The hips move back by 0.7, over the rear foot, before the lead foot leaves the floor.
  return {.shift = {0, 0.1, -0.7}, .pelvis = vec3{0, -62, 14}, .chest = vec3{8, 0, -10},
          .lead_arm = lead_tucked, .rear_arm = rear_tucked, .lead_leg = Leg{foot, {-0.4, 0.6, 1}, -20, 30}};
}
constexpr Key lead_kick(Leg leg, float tilt) {
  // The tilt lifts the kicking hip, and the chest takes two fifths of it back: a tilt of 50 leaves
  // the chest rolled by 30. The head is given apart because its angles do not follow the trunk.
  return {.shift = {0, 0.5, -0.6}, .pelvis = vec3{0, -80, tilt}, .chest = vec3{6, 8, -tilt * 0.4F}, .head = vec3{0, -28, 14},
          .lead_arm = Arm{{-0.35, -0.5, 0.5}, {0.4, 0.3, 1}, 60}, .rear_arm = Arm{{-0.3, 0.05, -0.4}, {0, -1, -0.5}, 40},
          .lead_leg = leg};
}
// The legs stay where the guard has them, apart from the rear heel that drive raises, so the
// kicking foot only leaves the floor in the strike.
constexpr Key rear_leg_load{
    .shift = {0, -0.2, -0.25}, .pelvis = vec3{12, -58, 0}, .chest = vec3{6, -16, 0},
    .lead_arm = lead_measuring, .rear_arm = rear_flung_back, .drive = 0.7};
constexpr Key head_load{
    .shift = {0, 0.1, -0.6}, .pelvis = vec3{-12, -36, 0}, .chest = vec3{-24, -6, 0}, .head = vec3{-30, -20, 0},
    .lead_arm = Arm{{0.25, 0.1, 0.6}, {1, -1, 0}, 40}, .rear_arm = Arm{{-0.4, 0.1, 0.4}, {-1, -1, 0}, 40}};

// Spin is added as a plain number. From 50 in the load to 360 in the strike the body turns 310
// degrees, and 360 faces the same way as 0, so the other angles need no allowance for it.
constexpr Key spun(Key key, float degrees) {
  key.spin = degrees;
  return key;
}

}  // namespace

// A const object is local to its file unless it was declared extern first, so these rely on the
// declarations in moves.h to be visible to the table of fighters.
const Move jab{lead_hand, lead_load(lead_tucked), lead_blow({{-0.1, 0, 1}, {0.5, -1, 0}, 70})};
const Move cross{rear_hand, rear_load({{-0.14, -0.1, 0.05}, {-0.2, -0.5, -1}, 10}), rear_blow({{0.2, 0, 1}, {-0.6, -1, 0}, 70})};
// The stride of 0.9 and the low hips carry this blow further than lead_blow could. The rear hand
// is thrown straight back, and the shoulders end at -84 degrees, nearly in line with the arm.
const Move lunge{lead_hand, lead_load(lead_at_hip),
    {.shift = {0, -0.6, 0.7}, .pelvis = vec3{0, -76, -12}, .chest = vec3{0, -8, -8}, .head = vec3{4, -20, 0},
     .lead_arm = Arm{{0, 0, 1}, {0.3, -1, 0}, 75}, .rear_arm = Arm{{-0.1, -0.1, -0.97}, {0, -1, 0}, 20}, .stride = 0.9}};
// The hand stops at 0.74 forward with the elbow pointing outwards, which keeps the arm bent, and
// the arc brings it round from the lead side.
const Move hook{lead_hand, lead_load({{0.5, -0.1, 0.05}, {0.5, 0.1, -1}, 20}),
    lead_blow({{-0.25, 0.05, 0.74}, {1, 0.35, 0}, 10}), {0.35, 0.05, 0.1}};
const Move shovel_hook{lead_hand, lead_load({{0.25, -0.6, -0.1}, {0.3, 0.3, -1}, -20}),
    lead_blow({{-0.15, -0.35, 0.74}, {0.4, -1, -0.3}, -50}, rear_tucked, 18), {0.15, -0.25, 0}};
// The lean goes from 20 to -6, which lifts the hips from -0.62 to about 0.04. The rise gives the
// blow its direction, and the twist of -70 turns the palm up.
const Move uppercut{rear_hand, rear_load({{-0.15, -0.7, -0.1}, {-0.1, 0.2, -1}, -40}, 20),
    rear_blow({{0.2, 0.15, 0.68}, {-0.1, -1, 0.3}, -70}, lead_at_hip, -6), {0, -0.35, 0.25}};
const Move haymaker{rear_hand, rear_load({{-0.3, 0.35, -0.7}, {-0.4, -0.5, -0.6}, 30}, -8),
    rear_blow({{0.25, -0.05, 0.88}, {-1, 0.5, 0}, 30}, lead_flung_back, 16), {-0.5, 0.35, 0}};
// The hands' x values point inwards from either shoulder, so that the two fists meet in front of
// the body. Changing only one of them would part them.
const Move hammer{both_hands,
    {.shift = {0, 0.3, -0.4}, .pelvis = vec3{-10, -30, 0}, .chest = vec3{-26, 0, 0}, .head = vec3{-10, -20, 0},
     .lead_arm = Arm{{-0.25, 0.78, -0.25}, {1, 0, 0.6}}, .rear_arm = Arm{{0.2, 0.78, -0.05}, {-1, 0, 0.6}}},
    {.shift = {0, -0.25, 0.3}, .pelvis = vec3{14, -14, 0}, .chest = vec3{12, 8, 0}, .head = vec3{10, -16, 0},
     .lead_arm = Arm{{-0.28, -0.1, 0.88}, {0.6, -1, 0}}, .rear_arm = Arm{{0.28, -0.1, 0.9}, {-0.6, -1, 0}}, .drive = 0.7},
    {0, 0.4, 0.25}};
const Move chop{rear_hand, rear_load({{-0.15, 0.62, -0.25}, {-0.8, -0.2, 0.2}, 0}, -6),
    rear_blow({{0.22, 0, 0.92}, {-0.3, -1, 0}, -20}, lead_at_hip), {-0.1, 0.4, 0.2}};
const Move spear_hand{lead_hand, lead_load(lead_at_hip), lead_blow({{-0.05, -0.1, 1}, {0.3, -1, 0}, 0}, rear_flung_back, 16)};
const Move claw{rear_hand, rear_load({{-0.4, 0.55, -0.35}, {-0.5, -0.5, -0.6}, 80, 40}, -4),
    rear_blow({{0.25, -0.05, 0.92}, {-1, 0.2, 0}, 60, 25}, lead_flung_back, 18), {-0.3, 0.35, 0.15}};
const Move rake{lead_hand, lead_load({{0.4, -0.65, -0.3}, {0.4, 0.3, -1}, -40, 30}),
    lead_blow({{-0.15, 0, 0.92}, {0.5, -1, 0}, -50, 30}, rear_flung_back, 10), {0.2, -0.35, 0.1}};
// The bend of 75 folds the hand back so that the heel of the palm leads. The hand starts at 60, so
// little of that fold is left to do on the way.
const Move palm{lead_hand, lead_load({{0, -0.2, 0.22}, {0.3, -0.6, -1}, 80, 60}),
    lead_blow({{-0.08, 0, 0.98}, {0.3, -1, 0}, 80, 75}, rear_at_hip)};
const Move rear_palm{rear_hand, rear_load({{-0.16, -0.3, -0.1}, {-0.1, -0.2, -1}, 60, 60}),
    rear_blow({{0.2, 0, 0.96}, {-0.3, -1, 0}, 80, 75}, lead_at_hip)};
// The shoulders unwind from -92 to -8 degrees, nearly square, because both hands have to arrive
// side by side.
const Move twin_palms{both_hands,
    {.shift = {0, -0.25, -0.6}, .pelvis = vec3{4, -66, 0}, .chest = vec3{8, -26, 0},
     .lead_arm = Arm{{-0.5, -0.42, -0.3}, {0, -0.5, 1}, 60, 60}, .rear_arm = Arm{{-0.25, -0.5, 0}, {0, 0, -1}, -30, 60}},
    {.shift = {0, -0.4, 0.5}, .pelvis = vec3{12, -18, 0}, .chest = vec3{6, 10, 0}, .head = vec3{2, -16, 0},
     .lead_arm = Arm{{-0.22, -0.05, 0.9}, {0.4, -1, 0}, 80, 75}, .rear_arm = Arm{{0.2, -0.25, 0.95}, {-0.4, -1, 0}, 80, 75},
     .stride = 0.4, .drive = 0.5}};
const Move slap{rear_hand, rear_load({{-0.55, 0.3, -0.6}, {0, -1, -0.3}, 0, 30}, -8),
    rear_blow({{0.2, 0, 0.92}, {-0.7, -0.7, 0}, 10, 25}, lead_flung_back), {-0.7, 0.1, 0.1}};
// This load is written out because the trunk winds the other way from lead_load: it goes to -100
// degrees and opens to -78, while the hand starts across the chest.
const Move backhand{lead_hand,
    {.shift = {0, -0.15, -0.4}, .pelvis = vec3{4, -72, 0}, .chest = vec3{6, -28, 0},
     .lead_arm = Arm{{-0.45, 0.1, -0.3}, {-0.2, -0.3, 1}, 30}},
    lead_blow({{-0.05, 0, 0.98}, {0.8, -0.5, 0}, 10, 15}, rear_flung_back), {-0.5, 0.15, 0.1}};
const Move spinning_fist{lead_hand, spun(lead_load(lead_tucked), 50),
    spun(lead_blow({{0, 0, 1}, {0.6, -0.6, 0}, 10}, rear_flung_back), 360), {0.3, 0, 0.1}};
// The elbow is what lands, so the hand stays about a third of an arm from the shoulder and the
// joint is pointed forward. A longer reach would straighten the arm and draw the elbow in.
const Move elbow{rear_elbow, rear_load({{-0.2, 0.05, 0.2}, {-0.5, 0, -1}, 60}),
    rear_blow({{0.33, 0.05, 0.04}, {-0.1, 0.15, 1}, 60})};
const Move rising_elbow{lead_elbow, lead_load(lead_at_hip), lead_blow({{-0.05, 0.34, 0.02}, {0, 0, 1}, 10})};

// Head angles are not added to the trunk's, so the head swings from -30 to 38, 68 degrees in all.
const Move headbutt{brow, head_load,
    {.shift = {0, 0, 0.4}, .pelvis = vec3{20, -24, 0}, .chest = vec3{18, 6, 0}, .head = vec3{38, -12, 0},
     .lead_arm = lead_flung_back, .rear_arm = rear_flung_back, .stride = 0.3, .drive = 1}};
// The body is already bent in the load, and the strike drives the hips from -0.8 to 0.5 while the
// head rolls from 10 to -22, a sideways toss.
const Move gore{brow,
    {.shift = {0, -0.5, -0.8}, .pelvis = vec3{26, -40, 0}, .chest = vec3{12, -10, 0}, .head = vec3{40, -20, 10},
     .lead_arm = lead_flung_back, .rear_arm = rear_at_hip},
    {.shift = {0, -0.3, 0.5}, .pelvis = vec3{36, -20, 0}, .chest = vec3{14, 8, 0}, .head = vec3{52, -8, -22},
     .lead_arm = lead_flung_back, .rear_arm = rear_flung_back, .stride = 0.4, .drive = 1}};
// Pelvis and chest add up to -90 degrees, which puts the lead shoulder in front. The arm is folded
// across the body, out of its way.
const Move charge{shoulder, lead_load(lead_at_hip),
    {.shift = {0, -0.4, 0.6}, .pelvis = vec3{8, -78, -18}, .chest = vec3{12, -12, -16}, .head = vec3{16, -50, 8},
     .lead_arm = Arm{{-0.36, -0.45, -0.05}, {0, -0.4, 1}, 20}, .rear_arm = rear_at_hip, .stride = 0.5}};

// The foot hangs below and behind the knee, with 55 pointing the toes down, so that the knee is
// foremost.
const Move knee{rear_knee, rear_leg_load,
    {.shift = {0, 0.4, 1.3}, .pelvis = vec3{-18, 6, 0}, .chest = vec3{14, -10, 0}, .head = vec3{10, -14, 0},
     .lead_arm = Arm{{-0.1, 0.1, 0.5}, {0.3, -1, 0}, 40}, .rear_arm = rear_flung_back,
     .rear_leg = Leg{{-0.2, 2.2, 1.7}, {0, 0.6, 1}, 0, 55}}};
const Move front_kick{rear_foot, rear_leg_load,
    {.shift = {0, 0.4, 1.0}, .pelvis = vec3{-24, -4, 0}, .chest = vec3{14, -16, 0}, .head = vec3{8, -16, 0},
     .lead_arm = lead_tucked, .rear_arm = rear_flung_back, .rear_leg = Leg{{-0.1, 4, 4.6}, {0, 1, 0.2}, 0, 5}},
    {0, 0.9, -0.2}};
const Move stomp{lead_foot,
    {.shift = {0, 0.3, -0.9}, .pelvis = vec3{-12, -36, 8}, .chest = vec3{4, -4, -6},
     .lead_arm = Arm{{0.4, 0.35, 0.3}, {1, -1, 0}, 50}, .rear_arm = Arm{{-0.4, 0.35, -0.1}, {-1, -1, -0.5}, 50},
     .lead_leg = Leg{{0.7, 2.4, 0.9}, {0.4, 1, 0.8}, 0, -10}},
    {.shift = {0, 0.3, -0.4}, .pelvis = vec3{-20, -40, 12}, .chest = vec3{8, 0, -4},
     .lead_arm = lead_flung_back, .rear_arm = rear_tucked, .lead_leg = Leg{{0.2, 3.3, 3.1}, {0.1, 1, 0.2}, 0, -12}},
    {0, 0.5, 0}};
// With a heel of 0 the foot stays square to the shin and lands with the sole. The high, crescent
// and spinning kicks point the toes instead, by 40 to 55 degrees.
const Move side_kick{lead_foot, lead_chamber({0, 1.9, 0.2}), lead_kick({{0, 4, 3.3}, {-1, 0.4, 0}, 0, 0}, 34)};
const Move high_kick{lead_foot, lead_chamber({0.3, 2.1, 0.1}), lead_kick({{0, 5.6, 2.5}, {-1, 0.6, 0}, 0, 55}, 50), {0.6, 0.3, 0.2}};
// The pelvis turns from -58 to 48 degrees to bring the rear hip through, and the foot swings wide
// on the rear side, hence the large negative x of the arc.
const Move roundhouse{rear_foot, rear_leg_load,
    {.shift = {0, 0.45, 1.1}, .pelvis = vec3{-10, 48, -32}, .chest = vec3{8, -36, 12}, .head = vec3{4, -10, -8},
     .lead_arm = lead_tucked, .rear_arm = rear_flung_back, .rear_leg = Leg{{0, 4.2, 4.8}, {0.8, 0.7, 0}, 0, 55}},
    {-1.8, 0.6, 0}};
// The foot is gathered across the body at -0.9, and the arc's height of 2.2 takes it up and over
// rather than straight out.
const Move crescent_kick{lead_foot, lead_chamber({-0.9, 1.6, 0.8}), lead_kick({{0, 5.4, 2.7}, {-0.3, 1, 0}, 0, 45}, 40), {-0.8, 2.2, 0.2}};
const Move spinning_kick{lead_foot, spun(lead_chamber({0.2, 1.2, 0.3}), 50),
    spun(lead_kick({{0, 4.2, 3.3}, {-1, 0.3, 0}, 0, 40}, 38), 360)};
// clang-format on

}  // namespace gates::moves
