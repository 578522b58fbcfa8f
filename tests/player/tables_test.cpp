/*
 * Checks the lookups for damage and standing position against single cells, with no engine or
 * fight running. The rows sit at the borders of stat tiers and at cells that depart from their
 * neighbours, so a shifted border or a mixed-up pair of fighters shows.
 */
#include <gtest/gtest.h>

#include "player/hit_damage.h"
#include "player/placement.h"

namespace gates {
namespace {

using enum Fighter;

TEST(PlayerTables, HitDamageAtTheEdgesOfTiersAndInTheOddCells) {
  // Each row is player, opponent, attack stat and damage. A border belongs to the upper tier in
  // the first two rows: 0.39 gives 0 and 0.4 gives 0.0025. For Jitantak against Ina, 1.5 still
  // pays and 1.51 does not.
  const std::vector<std::tuple<Fighter, Fighter, float, float>> cases{
      {Ninjuto, Mitra, 0.39F, 0},
      {Ninjuto, Mitra, 0.4F, 0.0025F},
      {Ninjuto, Om, 0.39F, 0.00034F},
      {Mitra, Orc, 0, 0.0004F},
      {Mitra, Orc, 0.89F, 0.0005F},
      {Mitra, Orc, 0.9F, 0.00005F},
      {Jitantak, Ina, 1.5F, 0.00071F},
      {Jitantak, Ina, 1.51F, 0},
      {Jaya, Om, 0.55F, 0},
      {Jaya, Om, 0.6F, 0.00034F},
      {Sakti, Mahishasur, 0.5F, 0.0025F},
      {Durja, Jaya, 0.7F, 0.00035F},
      {Orc, OrcGreen, 0.7F, 0.00044F},
      {Om, Jaya, 0.8F, 0.00044F},
      {Om, Akahime, 0.9F, 0.00042F}};
  for (const auto& [player, opponent, stat, amount] : cases) {
    EXPECT_EQ(hit_damage(player, opponent, stat), amount)
        << short_name(player) << " v " << short_name(opponent) << " at " << stat;
  }
}

TEST(PlayerTables, LeftAbsDamage) {
  const std::vector<std::tuple<Fighter, float, float>> cases{
      {Mitra, 0, 0.0025F},         {Ina, 0.39F, 0},        {Durja, 0.75F, 0.007F},
      {Mahishasur, 0.45F, 0.004F}, {Akshra, 0.6F, 0.006F}, {AkshraBlack, 1, 0.007F}};
  for (const auto& [player, stat, amount] : cases) {
    EXPECT_EQ(left_abs_damage(player, stat), amount) << short_name(player);
  }
}

TEST(PlayerTables, Placement) {
  // The last argument is the opponent's x, from which the pair's distance is taken: 10 - 5.8 =
  // 4.2.
  EXPECT_EQ(placement(Mitra, Mitra, 10), vec3(10 - 5.8F, 0, 2.3F));
  EXPECT_EQ(placement(OrcGreen, Sakti, 0), vec3(-5.3F, 0, 5));
  EXPECT_EQ(placement(Durja, Sakti, 0), vec3(-5.3F, 0, 3));
  EXPECT_EQ(placement(Om, Ninjuto, 0), vec3(-4.6F, 0, 3));
  EXPECT_EQ(placement(Akahime, Orc, 0), vec3(-4.9F, -0.45F, 2));
}

}  // namespace
}  // namespace gates
