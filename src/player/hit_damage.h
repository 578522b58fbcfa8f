#pragma once

#include "roster/fighter.h"

namespace gates {

// Both are fractions of the opponent's full health.

// For each frame of a belly, mouth or chest attack.
float hit_damage(Fighter player, Fighter opponent, float attack_stat);
// For each press that gives a left-abs attack, whoever the opponent is.
float left_abs_damage(Fighter player, float attack_stat);

}  // namespace gates
