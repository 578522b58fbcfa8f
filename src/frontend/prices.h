#pragma once

#include <array>

#include "roster/fighter.h"
#include "roster/stats.h"

namespace gates {

// In coins.
struct Prices {
  Fighter fighter;
  std::array<int, 3> upgrades;  // by `Stat`
  int unlock;                   // 0 for the free fighters
  bool unlock_always_quoted;    // the store's price field takes it even once it has been paid

  [[nodiscard]] int upgrade(Stat stat) const { return upgrades[static_cast<std::size_t>(stat)]; }
};

const Prices& prices_of(Fighter fighter);

}  // namespace gates
