/*
 * Checks two lookup tables directly, without a match: the attack windows and restart threshold for
 * a pair of fighters, and the damage a player takes for a given health stat. The cases sit on the
 * borders between tiers, using the nearest neighbouring float where a border itself belongs to one
 * side.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "opponent/attack_schedule.h"
#include "opponent/player_damage.h"

namespace gates {
namespace {

using enum Fighter;

TEST(OpponentTables, SchedulesByPair) {
  // The opponent, the player's fighter, where the last window closes, and the threshold.
  const std::vector<std::tuple<Fighter, Fighter, float, float>> cases{
      {Ninjuto, Mitra, 6, 8},     {Kayta, OrcGreen, 3.3F, 3.7F}, {Guepadra, Orc, 1.5F, 2.5F},
      {OrcGreen, Sakti, 4, 3.5F}, {Om, Durja, 2.9F, 3},          {Akahime, Ina, 4, 7}};
  for (const auto& [opponent, player, last_closes, threshold] : cases) {
    EXPECT_EQ(attack_schedule(opponent, player).windows.back().closes, last_closes)
        << short_name(opponent);
    EXPECT_EQ(attack_schedule(opponent, player).reset_threshold, threshold) << short_name(opponent);
  }
  const AttackWindow window = attack_schedule(Jaya, Orc).windows.front();
  // Both ends belong to the window, so a clock at 0 or at exactly 0.35 still attacks.
  EXPECT_TRUE(window.contains(0) && window.contains(0.35F));
  EXPECT_FALSE(window.contains(std::nextafter(0.35F, 1.0F)));
}

TEST(OpponentTables, PlayerDamageByHealthTier) {
  // Ina's damage does not fall steadily as her stat rises: 0.4 gives 0.0014, 0.5 gives 0.002 and
  // 0.6 drops to 0.0008. Below 0.4 and at 1.6 she takes none.
  const std::vector<std::tuple<Fighter, float, float>> cases{{Ina, std::nextafter(0.4F, 0.0F), 0},
                                                             {Ina, 0.4F, 0.0014F},
                                                             {Ina, 0.5F, 0.002F},
                                                             {Ina, 0.6F, 0.0008F},
                                                             {Ina, 0.7F, 0.0007F},
                                                             {Ina, 1.5F, 0.0007F},
                                                             {Ina, 1.6F, 0},
                                                             {Mitra, 0, 0.0014F},
                                                             {Mitra, 1, 0.0014F},
                                                             {Mitra, -0.1F, 0}};
  for (const auto& [player, stat, amount] : cases) {
    EXPECT_EQ(player_damage(player, stat), amount) << stat;
  }
}

}  // namespace
}  // namespace gates
