#pragma once

#include "content/fighters/moves.h"

namespace gates {

// The seconds into an attack state at which its key poses fall.
struct AttackTiming {
  float loaded;
  float impact;
  float released;
  float recovered;
  float initial_load;  // how far the blow is already drawn back as the state begins
};

// One fighter's motions. Each gives the pose at a time, in seconds from the motion's start.
class Clips {
 public:
  explicit Clips(const Style& style) : style_(style), guard_(Pose{} + style.stance.guard) {}

  [[nodiscard]] Pose impact(Zone zone) const;

  [[nodiscard]] Pose idle(float time) const;
  [[nodiscard]] Pose wind_up(Zone zone, float time) const;
  [[nodiscard]] Pose attack(Zone zone, const AttackTiming& timing, float time) const;
  [[nodiscard]] Pose block(float time) const;
  [[nodiscard]] Pose blocked_hit(float time) const;
  // It returns to the guard at `length`. `twist` turns the shoulders with the blow, in degrees.
  [[nodiscard]] Pose hit(Zone zone, float twist, float length, float time) const;
  [[nodiscard]] Pose fall(float time) const;
  [[nodiscard]] Pose get_up(float time) const;
  [[nodiscard]] Pose triumph(float time) const;

 private:
  [[nodiscard]] Pose loaded(Zone zone, float amount) const;

  const Style& style_;
  Pose guard_;
};

// Moves the hand or foot that makes the blow. Hands go by lengths of the arm.
void move_striker(Pose& pose, Striker striker, vec3 for_a_hand, vec3 for_a_foot);

}  // namespace gates
