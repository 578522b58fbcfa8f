/*
 * Checks how saved preferences and the static fields of storingvalue stay in step: what a first
 * launch writes, when defaults are written again, and how a fighter counts as unlocked.
 */
#include "match/progress_store.h"

#include "support/game.h"

namespace gates {
namespace {

using Progress = Game;

TEST_F(Progress, TheFirstLaunchWritesEveryFightersStats) {
  EXPECT_EQ(prefs().get_float("BalckAkshya_health"), 0.7F);
  EXPECT_EQ(prefs().get_float("katya_defence"), 0.5F);
  EXPECT_EQ(storingvalue::GrennOrc_defence, 0.9F);
  EXPECT_EQ(storingvalue::stat(Fighter::Sakti, Stat::attack), 0.9F);
  EXPECT_EQ(prefs().get_int("counter"), 1);
  for (const Fighter fighter : roster_order) {
    // The first six fighters of the roster start unlocked.
    EXPECT_EQ(storingvalue::is_unlocked(fighter), index_of(fighter) < 6);
  }
}

TEST_F(Progress, OnlyAFighterWithoutAnAttackStatGetsItsDefaultsAgain) {
  prefs().set_float("Ina_health", 0.9F);
  prefs().set_float("Om_health", 0.1F);
  // An attack of 0 marks Om's stats as absent, so his health of 0.1 returns to 0.8, while Ina
  // keeps her changed 0.9.
  prefs().set_float("Om_attack", 0);
  go_to("Store");
  EXPECT_EQ(storingvalue::Ina_health, 0.9F);
  EXPECT_EQ(storingvalue::Om_health, 0.8F);
}

TEST_F(Progress, FieldsFollowTheirKeysAndOnlyTheExactMarkerUnlocks) {
  // The marker is spelled differently from its key, and case and a trailing blank both count.
  for (const auto& [marker, unlocks] : {std::pair{"KimbhakarnaUnlocked", true},
                                        {"kimbhakarnaUnlocked", false},
                                        {"KimbhakarnaUnlocked ", false}}) {
    prefs().set_string("characterKumbhakarna_Unlock", marker);
    step();
    EXPECT_EQ(storingvalue::is_unlocked(Fighter::kumbhakarna), unlocks) << marker;
  }
}

}  // namespace
}  // namespace gates
