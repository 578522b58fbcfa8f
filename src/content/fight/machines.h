#pragma once

#include "engine/state_machine.h"
#include "roster/fighter.h"

namespace gates {

// The scripts deal damage for every frame of an attack state, so these times are the game's
// balance. They are in seconds.
namespace timing {
inline constexpr float player_attack = 0.4F;
inline constexpr float follow_through = 0.033F;
inline constexpr float player_flinch = 0.23F;
inline constexpr float get_up = 0.75F;
inline constexpr float wind_up = 0.3F;
inline constexpr float opponent_attack = 0.6F;
inline constexpr float short_rest = 0.75F;
inline constexpr float long_rest = 1.4F;
// How long the opponent keeps to an attack that its schedule asked for while it was busy.
inline constexpr float request_memory = 0.5F;
// With the two frames of "idle" that follow, as long as one of the player's attacks: so each
// blow gives one reel.
inline constexpr float opponent_reel = 0.366F;
}  // namespace timing

const StateMachine& player_machine(Fighter fighter);
const StateMachine& opponent_machine();

}  // namespace gates
