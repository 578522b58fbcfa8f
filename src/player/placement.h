#pragma once

#include "engine/math.h"
#include "roster/fighter.h"

namespace gates {

// How far below the floor the player's fighter stands. Its model makes up for it.
constexpr float standing_height(Fighter player) { return player == Fighter::Akahime ? -0.45F : 0; }

// Where the player's fighter stands when the opponent is at `opponent_x`.
vec3 placement(Fighter player, Fighter opponent, float opponent_x);

}  // namespace gates
