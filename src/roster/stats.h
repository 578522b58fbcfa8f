#pragma once

#include <array>

namespace gates {

// Each is a fraction of a full bar.
enum class Stat { health, attack, defence };

inline constexpr std::array all_stats{Stat::health, Stat::attack, Stat::defence};

// An amount of damage for each of a stat's six tiers.
struct Tiers {
  float lowest_stat;
  std::array<float, 6> amounts;

  // A stat below `lowest_stat` or above 1.5 is in no tier, and gives 0.
  [[nodiscard]] constexpr float amount_for(float stat) const {
    if (stat < lowest_stat || stat > 1.5F) return 0;
    std::size_t tier = 0;
    for (const float bound : {0.5F, 0.6F, 0.7F, 0.8F, 0.9F}) {
      if (stat >= bound) ++tier;
    }
    return amounts[tier];
  }
};

}  // namespace gates
