#pragma once

#include <array>
#include <string_view>

#include "roster/fighter.h"

namespace gates {

// The opponent's four attack bools, in the order of a schedule's windows.
inline constexpr std::array<std::string_view, 4> attack_parameters{
    "R_shoulderAttack", "L_shoulderAttack", "ChestAttack", "MouthAttack"};

// Seconds of the attack clock, both ends included.
struct AttackWindow {
  float opens;
  float closes;

  [[nodiscard]] bool contains(float clock) const { return opens <= clock && clock <= closes; }
};

using WindowSet = std::array<AttackWindow, 4>;

struct AttackSchedule {
  WindowSet windows;
  float reset_threshold;  // the attack clock starts again from 0 here
};

const AttackSchedule& attack_schedule(Fighter opponent, Fighter player);

}  // namespace gates
