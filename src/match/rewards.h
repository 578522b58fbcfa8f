#pragma once

#include "roster/fighter.h"

namespace gates {

struct Stones {
  int white = 0;
  int blue = 0;
  int yellow = 0;

  bool operator==(const Stones&) const = default;
};

inline constexpr int revive_price = 2;  // stones

// 1 to 3, by the seconds that the fight took.
int stars_for(float fight_clock);
int victory_coins(Fighter opponent, int stars);
Stones victory_stones(Fighter opponent, int stars);
int defeat_coins(Fighter opponent);
// The stones that pay for a revive, out of at least two that are held.
Stones revive_payment(Stones held);

}  // namespace gates
