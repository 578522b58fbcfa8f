/*
 * Checks the plain payment rules without running a game: stars from the clock, coins and stones by
 * opponent, and the price of a revive.
 */
#include "match/rewards.h"

#include <gtest/gtest.h>

namespace gates {
namespace {

TEST(Rewards, StarsChangeAtFiftyAndSeventySeconds) {
  for (const auto& [clock, stars] : {std::pair{49.9F, 3}, {50.0F, 2}, {69.9F, 2}, {70.0F, 1}}) {
    EXPECT_EQ(stars_for(clock), stars);
  }
}

TEST(Rewards, TheLadderKeepsItsOddities) {
  EXPECT_EQ(victory_coins(Fighter::Om, 3), 3000);
  // Two stars pay more than three here, so the amounts cannot be derived from the star count.
  EXPECT_EQ(victory_coins(Fighter::Om, 2), 3500);
  EXPECT_EQ(victory_coins(Fighter::Sakti, 1), 4000);
  EXPECT_EQ(victory_stones(Fighter::kumbhakarna, 3), Stones{});
  EXPECT_EQ(defeat_coins(Fighter::AkshraBlack), 750);
  EXPECT_EQ(defeat_coins(Fighter::Guepadra), 500);
}

TEST(Rewards, AReviveIsPaidFromTheLargestPile) {
  // A pile of two or more pays alone. Among equally large piles yellow goes before white and white
  // before blue, so {2, 2, 2} pays two yellow. With no such pile, two colours give one each, as
  // {1, 1, 1} pays white and blue.
  const std::vector<std::pair<Stones, Stones>> cases{
      {{4, 3, 3}, {2, 0, 0}}, {{0, 2, 1}, {0, 2, 0}}, {{2, 2, 0}, {2, 0, 0}},
      {{1, 3, 3}, {0, 0, 2}}, {{2, 0, 2}, {0, 0, 2}}, {{2, 2, 2}, {0, 0, 2}},
      {{1, 1, 1}, {1, 1, 0}}, {{1, 1, 0}, {1, 1, 0}}, {{0, 1, 1}, {0, 1, 1}},
      {{1, 0, 1}, {1, 0, 1}}};
  for (const auto& [held, paid] : cases) {
    EXPECT_EQ(revive_payment(held), paid) << held.white << held.blue << held.yellow;
  }
}

}  // namespace
}  // namespace gates
