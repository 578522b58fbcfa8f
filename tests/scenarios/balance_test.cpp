#include "support/game.h"

namespace gates {
namespace {

// At first-launch stats, for every pair of fighters.
class Balance : public Game {
 protected:
  Bot::Outcome play(Bot::Kind kind, int roster_index, int level) {
    driver().fight(roster_index, level);
    return Bot(driver(), kind).play_out();
  }

  static bool is_easy(int level) { return level <= 3 || level == 5; }
};

class BalanceAtLevel : public Balance, public testing::WithParamInterface<int> {};

TEST_P(BalanceAtLevel, IdlingLosesGuardingWinsAndThreeStarsCanBeHad) {
  float quickest = 1e9F;
  for (int roster_index = 1; roster_index <= fighter_count; ++roster_index) {
    SCOPED_TRACE(roster_index);
    EXPECT_TRUE(play(Bot::Kind::idle, roster_index, GetParam()).lost);
    const Bot::Outcome guarded = play(Bot::Kind::guard, roster_index, GetParam());
    EXPECT_TRUE(guarded.won);
    quickest = std::min(quickest, guarded.seconds);
    EXPECT_TRUE(!is_easy(GetParam()) || play(Bot::Kind::masher, roster_index, GetParam()).won);
  }
  EXPECT_LT(quickest, 50);
}

INSTANTIATE_TEST_SUITE_P(Ladder, BalanceAtLevel, testing::Range(1, fighter_count + 1));

TEST_F(Balance, MashingWithAFreeFighterLosesAboutHalfOfTheHarderFights) {
  int fought = 0;
  int lost = 0;
  for (int level = 1; level <= fighter_count; ++level) {
    for (int roster_index = 1; roster_index <= 6 && !is_easy(level); ++roster_index, ++fought) {
      lost += play(Bot::Kind::masher, roster_index, level).lost ? 1 : 0;
    }
  }
  EXPECT_GE(lost * 3, fought);
  EXPECT_LE(lost * 3, fought * 2);
}

}  // namespace
}  // namespace gates
