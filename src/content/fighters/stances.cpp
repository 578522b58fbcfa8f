/*
 * Fourteen ways to stand, held as plain data. Each Stance has a first key that names every body
 * part, a second key that names only some of them, a number, and a last key for a gesture. Legs
 * and gestures that several stances use are shared constants at the top, so a change to one
 * reaches every stance built from it. A const at namespace scope stays private to its file unless
 * it was declared extern before, so a new stance needs such a declaration as well.
 */
#include "content/fighters/moves.h"

namespace gates::stances {
namespace {

// clang-format off
constexpr Leg lead_planted{{0.35, 0, 1.25}, {0.05, 0, 1}, -10};
// In every leg here the first vector has a y of 0, with x and z positive for the lead and negative
// for the rear. The planted pair spans 1.25 + 1.3 = 2.55 along z.
constexpr Leg rear_planted{{-0.45, 0, -1.3}, {-0.8, 0, 0.6}, -55};
// The longest of the shared steps: with rear_wide it spans 1.6 + 1.75 = 3.35 along z. Soldier
// joins it to rear_planted instead, for 1.6 + 1.3 = 2.9.
constexpr Leg lead_wide{{0.5, 0, 1.6}, {0.15, 0, 1}, -5};
constexpr Leg rear_wide{{-0.6, 0, -1.75}, {-1, 0, 0.1}, -75};
// The shortest shared step, 0.8 + 0.8 = 1.6 along z. Three of the four gestures stand on this
// pair.
constexpr Leg lead_at_ease{{0.3, 0, 0.8}, {-0.3, 0, 1}, -30};
constexpr Leg rear_at_ease{{-0.4, 0, -0.8}, {-1, 0, 0.3}, -80};

// Ends boxer, clinch, upright and soldier. Gestures name both legs too, so the feet may move as
// well: boxer's step of 2.55 becomes 1.6 here.
constexpr Key fist_raised{
    .pelvis = vec3{-3, -55, 0}, .chest = vec3{-8, -5, -5}, .head = vec3{-12, -42, 0},
    .lead_arm = Arm{{0.1, 0.9, 0.2}, {0.6, 0, 1}, 40}, .rear_arm = Arm{{-0.08, -0.66, 0.02}, {-0.3, 0, -1}, 70},
    .lead_leg = lead_at_ease, .rear_leg = rear_at_ease};
// Ends swaying, brute and colossus. It is the one gesture with a shift and with planted legs, so
// swaying keeps its footing while the other two change theirs.
constexpr Key roar{
    .shift = {0, -0.3, 0}, .pelvis = vec3{-6, -55, 0}, .chest = vec3{-24, -5, 0}, .head = vec3{-26, -45, 0},
    .lead_arm = Arm{{0.25, 0.5, 0.42}, {0.5, -0.6, 1}}, .rear_arm = Arm{{-0.3, 0.5, -0.4}, {-0.6, -0.6, -1}},
    .lead_leg = lead_planted, .rear_leg = rear_planted};
// Ends dancer, feral, stalking and duellist. Both arms close with 60 and 30; change them together
// to keep the two hands alike.
constexpr Key hands_on_hips{
    .pelvis = vec3{0, -52, 5}, .chest = vec3{-9, -4, -9}, .head = vec3{-9, -32, 6},
    .lead_arm = Arm{{-0.05, -0.66, 0.06}, {0.6, 0, 1}, 60, 30}, .rear_arm = Arm{{-0.06, -0.66, 0}, {-0.4, 0, -1}, 60, 30},
    .lead_leg = lead_at_ease, .rear_leg = rear_at_ease};
// Ends shadow, monk and courtly.
constexpr Key salute{
    .pelvis = vec3{2, -50, 0}, .chest = vec3{6, 0, 0}, .head = vec3{14, -40, 0},
    .lead_arm = Arm{{-0.5, -0.3, -0.02}, {0.4, -0.8, 1}, 0, 60}, .rear_arm = Arm{{-0.08, -0.3, 0.5}, {-0.9, -0.8, -0.5}, 0, 60},
    .lead_leg = lead_at_ease, .rear_leg = rear_at_ease};

}  // namespace

// Apart from dancer and swaying, the second keys name just shift and chest, as here, where chest
// goes from 6, -4, 0 to 9, -7, 0. None of them names a leg. No other key sets drive; the rest
// leave it at its default.
const Stance boxer{
    {.shift = {0, -0.42, 0}, .pelvis = vec3{4, -42, 0}, .chest = vec3{6, -4, 0}, .head = vec3{6, -24, 0},
     .lead_arm = Arm{{-0.12, -0.08, 0.6}, {0.25, -1, -0.1}, 25}, .rear_arm = Arm{{-0.06, -0.14, 0.44}, {-0.4, -1, -0.3}, 15},
     .lead_leg = lead_planted, .rear_leg = rear_planted, .drive = 0.25},
    {.shift = {0, -0.15, 0.1}, .chest = vec3{9, -7, 0}}, 1.5, fist_raised};

// Designated fields may be left out but not reordered, so a part added to a key must go where Key
// declares it. The second key moves the pelvis too, its third number passing from 5 to -2.
const Stance dancer{
    {.shift = {0, -0.3, -0.35}, .pelvis = vec3{0, -52, 5}, .chest = vec3{-5, -4, -8}, .head = vec3{2, -26, 5},
     .lead_arm = Arm{{-0.05, -0.22, 0.76}, {0.3, -1, 0}, 70, 55}, .rear_arm = Arm{{-0.1, 0.62, -0.1}, {-0.4, 0.1, -1}, 110, 45},
     .lead_leg = Leg{{0.2, 0, 1.2}, {0.1, 0, 1}, -10, 42}, .rear_leg = Leg{{-0.3, 0, -0.8}, {-1, 0, 0.3}, -70}},
    {.shift = {0, -0.13, 0.16}, .pelvis = vec3{0, -48, -2}, .chest = vec3{-2, -8, 2}}, 0.8, hands_on_hips};

// The lowest shift, -1.1, goes with the longest step: 1.9 + 1.75 = 3.65 along z.
const Stance shadow{
    {.shift = {0, -1.1, -0.3}, .pelvis = vec3{12, -58, 0}, .chest = vec3{8, 4, -6}, .head = vec3{5, -22, 0},
     .lead_arm = Arm{{-0.05, -0.1, 0.78}, {0.2, -1, 0}, 10, -10}, .rear_arm = Arm{{-0.16, -0.08, 0.36}, {-0.5, -0.6, -1}, 10},
     .lead_leg = Leg{{0.4, 0, 1.9}, {0, 0.3, 1}, -12}, .rear_leg = rear_wide},
    {.shift = {0, -0.1, 0.14}, .chest = vec3{11, 2, -4}}, 0.7, salute};

// Almost as low as shadow, but with by far the largest first pelvis number: 26, where the next is
// 12.
const Stance feral{
    {.shift = {0, -1.05, -0.45}, .pelvis = vec3{26, -34, 0}, .chest = vec3{10, -8, 0}, .head = vec3{-4, -24, 0},
     .lead_arm = Arm{{0.05, -0.28, 0.66}, {0.6, -1, -0.3}, 85, 30}, .rear_arm = Arm{{-0.36, -0.05, 0.2}, {-0.4, -0.5, -1}, 85, 30},
     .lead_leg = Leg{{0.55, 0, 1.1}, {0.2, 0, 1}, -5, 25}, .rear_leg = Leg{{-0.7, 0, -1.7}, {-0.6, 0, 0.8}, -40, 35}},
    {.shift = {0, -0.16, 0.14}, .chest = vec3{13, -2, 4}}, 1.0, hands_on_hips};

const Stance clinch{
    {.shift = {0, -0.2, -0.25}, .pelvis = vec3{-2, -34, 0}, .chest = vec3{8, -6, 0}, .head = vec3{8, -24, 0},
     .lead_arm = Arm{{-0.05, 0.2, 0.56}, {0.3, -1, 0.2}, 45}, .rear_arm = Arm{{-0.14, 0.04, 0.42}, {-0.5, -1, 0.1}, 40},
     .lead_leg = Leg{{0.35, 0, 1.0}, {0.1, 0, 1}, -5, 36}, .rear_leg = Leg{{-0.4, 0, -1.0}, {-0.8, 0, 0.6}, -55}},
    {.shift = {0, -0.12, 0.18}, .chest = vec3{11, -3, 0}}, 1.25, fist_raised};

// The second key is nearly a whole pose, and the third numbers change sign in it: pelvis 8 to -6,
// chest 8 to -10, head -12 to 12. In both keys the head's sign is opposite to the other two; keep
// it so when tuning.
const Stance swaying{
    {.shift = {0, -0.65, -0.3}, .pelvis = vec3{2, -48, 8}, .chest = vec3{8, -4, 8}, .head = vec3{4, -26, -12},
     .lead_arm = Arm{{0, -0.02, 0.7}, {0.5, -1, 0}, 85, 60}, .rear_arm = Arm{{-0.34, -0.5, 0.2}, {-0.3, 0, -1}, -50, 30},
     .lead_leg = lead_planted, .rear_leg = rear_planted},
    {.shift = {0, -0.1, 0.5}, .pelvis = vec3{6, -40, -6}, .chest = vec3{12, 2, -10}, .head = vec3{6, -22, 12},
     .lead_arm = Arm{{0.05, -0.42, 0.56}, {0.5, -0.6, -0.5}, 40, 30}, .rear_arm = Arm{{-0.25, -0.05, 0.42}, {-0.6, -1, -0.5}, 80, 60}},
    0.45, roar};

const Stance upright{
    {.shift = {0, -0.26, 0}, .pelvis = vec3{0, -56, 0}, .chest = vec3{-4, -2, 0}, .head = vec3{0, -26, 0},
     .lead_arm = Arm{{-0.08, -0.2, 0.7}, {0.2, -1, 0}, 10}, .rear_arm = Arm{{-0.16, -0.52, 0.14}, {-0.1, -0.1, -1}, -50},
     .lead_leg = lead_planted, .rear_leg = rear_planted},
    {.shift = {0, -0.1, 0.05}, .chest = vec3{0, -4, 0}}, 0.7, fist_raised};

const Stance stalking{
    {.shift = {0, -0.85, 0}, .pelvis = vec3{12, -54, 0}, .chest = vec3{4, -2, -5}, .head = vec3{10, -26, 0},
     .lead_arm = Arm{{-0.05, -0.42, 0.66}, {0.4, -0.6, -0.5}, 50}, .rear_arm = Arm{{-0.2, 0.3, 0.05}, {-0.2, -0.3, -1}, 60},
     .lead_leg = lead_wide, .rear_leg = rear_wide},
    {.shift = {0, -0.12, 0.1}, .chest = vec3{8, -5, -3}}, 0.7, hands_on_hips};

const Stance brute{
    {.shift = {0, -0.7, -0.3}, .pelvis = vec3{8, -40, 0}, .chest = vec3{4, -6, 0}, .head = vec3{0, -26, 0},
     .lead_arm = Arm{{0.12, -0.5, 0.5}, {1, 0, -0.5}, 30}, .rear_arm = Arm{{-0.26, -0.56, 0.28}, {-0.6, 0.1, -1}, 30},
     .lead_leg = Leg{{0.65, 0, 1.2}, {0.3, 0, 1}, 0}, .rear_leg = Leg{{-0.8, 0, -1.45}, {-1, 0, 0.3}, -65}},
    {.shift = {0, -0.14, 0}, .chest = vec3{11, -6, 0}}, 0.75, roar};

const Stance soldier{
    {.shift = {0, -0.5, 0}, .pelvis = vec3{3, -46, 0}, .chest = vec3{4, -4, 0}, .head = vec3{6, -24, 0},
     .lead_arm = Arm{{-0.2, -0.14, 0.55}, {0.5, -1, 0.2}, 30}, .rear_arm = Arm{{-0.14, -0.36, 0.34}, {-0.3, -0.6, -1}, 0},
     .lead_leg = lead_wide, .rear_leg = rear_planted},
    {.shift = {0, -0.1, 0.04}, .chest = vec3{8, -5, 0}}, 0.7, fist_raised};

// The widest footing, 0.8 + 0.9 = 1.7 along x. The first chest number falls in the second key, 2
// to -3, as it does in monk; in the other twelve stances it rises.
const Stance colossus{
    {.shift = {0, -0.55, -0.1}, .pelvis = vec3{2, -44, 0}, .chest = vec3{2, -4, 0}, .head = vec3{6, -28, 0},
     .lead_arm = Arm{{0.2, -0.22, 0.58}, {0.8, -1, -0.2}, 70, 45}, .rear_arm = Arm{{-0.45, -0.3, 0.1}, {-0.2, -0.6, -1}, 60, 40},
     .lead_leg = Leg{{0.8, 0, 1.2}, {0.4, 0, 1}, 5}, .rear_leg = Leg{{-0.9, 0, -1.3}, {-1, 0, 0}, -80}},
    {.shift = {0, -0.14, 0.05}, .chest = vec3{-3, -4, 3}}, 0.45, roar};

const Stance monk{
    {.shift = {0, -0.62, -0.2}, .pelvis = vec3{0, -54, 0}, .chest = vec3{0, 2, 0}, .head = vec3{3, -26, 0},
     .lead_arm = Arm{{-0.08, -0.16, 0.74}, {0.1, -1, 0}, 70, 68}, .rear_arm = Arm{{-0.1, -0.34, 0.42}, {-0.7, -0.8, -0.6}, 10, 60},
     .lead_leg = lead_wide, .rear_leg = rear_wide},
    {.shift = {0, -0.1, 0}, .chest = vec3{-4, 2, 0}}, 0.35, salute};

// The narrowest footing: 0.15 + 0.2 = 0.35 along x against 2.85 along z, so the feet are almost in
// one line.
const Stance duellist{
    {.shift = {0, -0.5, -0.1}, .pelvis = vec3{0, -68, 0}, .chest = vec3{-4, 6, 0}, .head = vec3{-2, -24, 0},
     .lead_arm = Arm{{0, -0.3, 0.76}, {0.1, -1, -0.2}, 0}, .rear_arm = Arm{{-0.12, 0.3, -0.5}, {0, -1, -0.6}, 20},
     .lead_leg = Leg{{0.15, 0, 1.4}, {0, 0, 1}, 0}, .rear_leg = Leg{{-0.2, 0, -1.45}, {-1, 0, -0.2}, -88}},
    {.shift = {0, -0.13, 0.14}, .chest = vec3{-2, 3, -2}}, 1.0, hands_on_hips};

const Stance courtly{
    {.shift = {0, -0.3, -0.15}, .pelvis = vec3{0, -56, -3}, .chest = vec3{-3, -4, 5}, .head = vec3{7, -30, -6},
     .lead_arm = Arm{{-0.1, -0.02, 0.66}, {0.4, -1, 0}, 80, 20}, .rear_arm = Arm{{-0.2, -0.52, -0.62}, {0, -1, 0.1}, 70, 25},
     .lead_leg = Leg{{0.2, 0, 1.05}, {-0.1, 0, 1}, -20, 20}, .rear_leg = Leg{{-0.3, 0, -0.9}, {-1, 0, 0.3}, -70}},
    {.shift = {0, -0.1, 0.12}, .chest = vec3{0, 2, 0}}, 0.45, salute};
// clang-format on

}  // namespace gates::stances
