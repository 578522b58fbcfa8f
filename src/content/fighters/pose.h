#pragma once

#include <optional>

#include "content/physique/skeleton.h"

namespace gates {

// A pose says where hands and feet go rather than how joints turn, so it fits every build.
// Directions are the model's (left, up, forward), and angles are pitch, yaw and roll in degrees.
// Fighters lead with the left; the opponent is drawn mirrored.

struct Arm {
  vec3 hand{0, -1, 0};   // from the shoulder, in lengths of the arm
  vec3 elbow{0, 0, -1};  // the way it points
  float twist = 0;       // 90 turns the palm down
  float bend = 0;        // 90 bends the hand back, for a palm strike
};

struct Leg {
  vec3 foot{0};        // its height is above the floor
  vec3 knee{0, 0, 1};  // the way it points
  float yaw = 0;
  float heel = 0;  // raises the heel, or in the air points the toes
};

struct Pose {
  vec3 hips{0};  // from where they are when standing straight
  vec3 pelvis{0};
  vec3 chest{0};  // relative to the pelvis
  vec3 head{0};   // not relative, so that the eyes stay on the other fighter
  Arm lead_arm{}, rear_arm{};
  Leg lead_leg{}, rear_leg{};
  float spin = 0;   // of the whole body
  float reach = 0;  // 1 at the moment of impact: how much of its aim a blow has taken up
};

// A change to a pose. What it leaves out stays as it is.
struct Key {
  vec3 shift{0};  // moves the hips
  std::optional<vec3> pelvis{}, chest{}, head{};
  std::optional<Arm> lead_arm{}, rear_arm{};
  std::optional<Leg> lead_leg{}, rear_leg{};
  float stride = 0;  // moves the lead foot forward
  float drive = 0;   // 1 turns the rear foot on to its toes, behind a blow
  float spin = 0;
};

Pose operator+(Pose pose, const Key& key);

// A foot that has to move between the two is lifted on the way. `share` may overshoot 0 to 1.
Pose mix(const Pose& from, const Pose& to, float share);

// The frames of all bones, in the model's space. Nothing ends below the floor.
Frames solve(const Skeleton& skeleton, const Pose& pose);

}  // namespace gates
