/*
 * Spars with the computer opponent and checks its attack clock, reactions, blocking, effects and
 * reach. The clock, aiAttacknumber, selects an attack when it lies in one of the windows, so tests
 * set it or provoke an attack at a chosen time. Blows in the other direction come from strike. Two
 * broader tests close the set: bots play until every state of both machines has been seen, and the
 * clock's routines are run alone.
 */
#include <set>

#include "content/fight/machines.h"
#include "match/health.h"
#include "support/sparring.h"

namespace gates {
namespace {

using Opponent = Sparring;

TEST_F(Opponent, EachWindowGivesItsAttackWithItsLungeDamageAndReaction) {
  const std::vector<std::tuple<float, std::string_view, std::string_view, float>> cases{
      {0.1F, "R_shoulderattack", "Chest_Hit", 0.03F},
      {1.1F, "L_shoulderattack", "L_Abs_Hit", 0.03F},
      {2.1F, "chestAttack", "BellyHit", 0.04F},
      {3.1F, "MouthAttack", "Mouth_Hit", 0.04F}};
  for (const auto& [at, attack, reaction, lunge] : cases) {
    spar(2, 6);
    const float x = driver().opponent().position().x;
    provoke(at);
    EXPECT_EQ(opponent().state().name, attack);
    step(20);
    EXPECT_EQ(player().state().name, reaction);
    step(60);
    // Thirty portions of 0.002 take health from 1 to 0.94; likewise thirty lunges of 0.03 move the
    // opponent by 0.9 toward lower x.
    EXPECT_NEAR(PlayerHealth::PlayerHealthnum, 1 - 30 * 0.002, 1e-5);
    EXPECT_NEAR(driver().opponent().position().x, x - 30 * lunge, 1e-4);
  }
  ASSERT_EQ(host.played.size(), 4);
  EXPECT_EQ(host.played.front().second, 0.4F);
}

TEST_F(Opponent, ItsClockStartsAgainAtTheThresholdAndItSparesAPlayerWhoIsNotIdle) {
  spar(5, 4);  // Kayta does not count as idle while she attacks.
  strike(1);
  enemy().aiAttacknumber = 4;
  step(6);
  // Six frames of a sixtieth of a second add up to 0.1, so the clock has restarted from 0 rather
  // than gone on from 4.
  EXPECT_NEAR(enemy().aiAttacknumber, 0.1, 1e-5);
  // The attack is held back while Kayta is still striking, and comes once she is idle again.
  EXPECT_EQ(opponent().get("R_shoulderAttack"), 0);
  step(22);
  EXPECT_EQ(opponent().get("R_shoulderAttack"), 1);
}

TEST_F(Opponent, HitsDoNotInterruptAWindUpOrAnAttackButDoMakeItReelInItsRest) {
  spar(1, 4);
  enemy().aiAttacknumber = 0;
  ASSERT_TRUE(step_until([&] { return opponent().state().name.starts_with("windup"); }));
  std::vector<std::string_view> tags;
  for (int frame = 0; frame < 70; ++frame) {
    // The hit is asked for again in every frame, so the order of tags shows the first moment at
    // which the machine lets it in.
    opponent().set_int("hitpara", 7);
    if (tags.empty() || tags.back() != opponent().state().tag) {
      tags.push_back(opponent().state().tag);
    }
    step();
  }
  EXPECT_THAT(tags, ElementsAre("windup", "attack", "", "hit"));
}

TEST_F(Opponent, ALeftAbsBlowThatFollowsAnotherGetsItsReel) {
  for (const auto& [roster_index, first_button] : {std::pair{7, 1}, {7, 2}, {5, 2}}) {
    // The second blow is tried at every distance from the first, as the opponent may be anywhere
    // in its earlier reaction when it lands. When both blows use button 2 the reel has to begin
    // afresh.
    for (int gap = 1; gap < 50; ++gap) {
      spar(roster_index, 1);
      strike(first_button);
      step(gap);
      strike(2);
      // A strike during an earlier attack may start late, so the 14 frames are counted from the
      // attack itself.
      ASSERT_TRUE(step_until([&] { return player().in("L_Abs_Attack"); }, 30));
      step(14);
      EXPECT_EQ(opponent().state().name, "L_Abs_Hit") << first_button << ", then " << gap;
    }
  }
}

TEST_F(Opponent, OnlyNinjutoBlocksAndThenTakesNoDamage) {
  for (const int level : {2, 3}) {
    spar(1, level);
    EnemyAI::counterforblockhold = 28;
    step(3);
    strike(1);
    step(15);
    EXPECT_EQ(opponent().in("blockHit"), level == 2);
    // A blocked blow leaves health at exactly 1.
    EXPECT_EQ(AiHealth::AiHealthnum == 1, level == 2);
    step(120);
    EXPECT_TRUE(opponent().in("idle"));
  }
}

TEST_F(Opponent, NobodyIsDrivenPastTheEndsOfTheArena) {
  spar(1, 4);
  driver().opponent().local_position.x = 33;
  strike(1);
  step(60);
  // The blow would push further, but the opponent stops after 0.04.
  EXPECT_FLOAT_EQ(driver().opponent().position().x, 33.04F);
  driver().opponent().local_position.x = -28.5F;
  provoke(0);
  step(60);
  // At this end the lunge is dropped altogether, though the attack still hurts the player.
  EXPECT_FLOAT_EQ(driver().opponent().position().x, -28.5F);
  EXPECT_LT(PlayerHealth::PlayerHealthnum, 1);
}

TEST_F(Opponent, TheEffectsOfItsAttacksDependOnWhoItIsAndWhichAttack) {
  // Level 4 appears twice because its effect changes with the attack: Slash in the first window,
  // Wound in the last.
  const std::vector<std::tuple<int, float, std::vector<std::string>>> cases{
      {1, 0.1F, {"Wound", "Shards"}},
      {4, 0.1F, {"Slash", "Shards"}},
      {4, 3.1F, {"Wound", "Shards"}},
      {2, 1.1F, {"Shards"}},
      {10, 2.1F, {"Shards"}}};
  for (const auto& [level, at, effects] : cases) {
    spar(2, level);
    provoke(at);
    EXPECT_EQ(effects_on(driver().player(), 40), effects) << level;
  }
}

TEST_F(Opponent, ItsOwnEffectIsArmedByAMouthHitAndDisarmedByAChestHit) {
  spar(2, 5);
  // All three rounds share one match. The middle one shows that a chest hit disarms the effect,
  // and the last that it can be armed again.
  for (const int button_before : {2, 1, 2}) {
    strike(button_before);
    step(90);
    strike(2);
    EXPECT_EQ(std::ranges::count(effects_on(driver().opponent(), 90), "Shock"),
              button_before == 2 ? 1 : 0);
  }
}

TEST_F(Opponent, RealPlayReachesEveryStateOfBothMachinesAndShakesTheCamera) {
  std::set<std::string_view> own;
  std::set<std::string_view> players;
  bool shaken = false;
  const auto play = [&](Bot::Kind kind, std::string_view attack, int frames) {
    for (Bot bot(driver(), kind, attack); frames > 0; --frames) {
      bot.play_frame();
      own.insert(opponent().state().name);
      players.insert(player().state().name);
      shaken = shaken || glm::length(driver().scene().main_camera->local_position) > 0;
    }
  };
  // Two stones pay for the revive, without which the reviving states would not be reached.
  set_totals({0, 2, 0, 0});
  start_fight(2, 2);
  play(Bot::Kind::idle, "", 27 * 60);
  play(Bot::Kind::masher, "AttackPlayer1", 3 * 60);
  play(Bot::Kind::idle, "", 12 * 60);
  ASSERT_TRUE(step_until([&] { return shown(Gamemanager::revive_offer); }));
  play(Bot::Kind::idle, "", 1);
  press("Againplay");
  play(Bot::Kind::masher, "AttackPlayer2", 20 * 60);
  // The second match is played as Kayta because the player's states are compared with her machine
  // below.
  start_fight(5, 4);
  play(Bot::Kind::guard, "AttackPlayer1", 20 * 60);

  for (const auto& state : opponent_machine().states) EXPECT_THAT(own, Contains(state.name));
  for (const auto& state : player_machine(Fighter::Kayta).states)
    EXPECT_THAT(players, Contains(state.name));
  EXPECT_TRUE(shaken);
}

TEST_F(Opponent, TheRingOfRoutinesPulsesTheAttackClock) {
  struct Ringer : EnemyAI {
    // A derived type can start the routine from inside the script.
    void ring() { start(waitattack1()); }
  };
  Object& object = driver().scene().create();
  object.set_active(false);  // so that only the routines touch the clock
  auto& ringer = object.add<Ringer>();
  ringer.ring();
  std::vector<float> values{0};
  for (int frame = 0; frame < 205; ++frame, step()) {
    if (values.back() != ringer.aiAttacknumber) values.push_back(ringer.aiAttacknumber);
  }
  // Repeated values are dropped, so each entry is a change. The closing 1 shows that the ring has
  // come round to its first routine.
  EXPECT_THAT(values, ElementsAre(0, 1, 2, 0, 3, 0, 4, 0, 1));
}

}  // namespace
}  // namespace gates
