#pragma once

#include "roster/fighter.h"
#include "roster/stats.h"

namespace gates {

// Both are fractions of the player's full health, for each physics step of an opponent's attack.

inline constexpr float blocked_damage = 0.00025F;

constexpr float player_damage(Fighter player, float health_stat) {
  constexpr Tiers mitra{0, {0.0014F, 0.0014F, 0.0014F, 0.0014F, 0.0014F, 0.0014F}};
  constexpr Tiers others{0.4F, {0.0014F, 0.002F, 0.0008F, 0.0007F, 0.0007F, 0.0007F}};
  return (player == Fighter::Mitra ? mitra : others).amount_for(health_stat);
}

}  // namespace gates
