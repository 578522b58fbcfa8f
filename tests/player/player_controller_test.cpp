/*
 * Plays short bouts frame by frame and checks the states the player's machine goes through, the
 * health each side loses, and the sounds and effects that follow. The tests open with spar or
 * start_fight, send input through strike, provoke, the driver or queued events, and let a set
 * number of frames pass, so the counts decide which part of a blow an expectation sees. Health is
 * read from the shared numbers in AiHealth and PlayerHealth, where 1 is full.
 */
#include "match/health.h"
#include "player/event_receivers.h"
#include "support/sparring.h"

namespace gates {
namespace {

using Player = Sparring;

TEST_F(Player, TheButtonsShareOneAlternationAndFourFightersReverseIt) {
  const std::vector<std::pair<int, std::vector<std::string_view>>> cases{
      {1,
       {"Mouth_Attack", "L_Abs_Attack", "Chest_attack", "Belly_Attack", "Chest_attack",
        "L_Abs_Attack"}},
      {15,
       {"Belly_Attack", "Chest_attack", "L_Abs_Attack", "Mouth_Attack", "L_Abs_Attack",
        "Chest_attack"}}};
  for (const auto& [roster_index, expected] : cases) {
    spar(roster_index, 4);
    std::vector<std::string_view> played;
    // For fighter 1 an odd press gives Mouth_Attack or Chest_attack, and an even one L_Abs_Attack
    // or Belly_Attack. The last press tells a shared alternation from one for each button: it is
    // button 2's third, yet gives L_Abs_Attack because it is the sixth in all.
    for (const int button : {2, 2, 1, 1, 1, 2}) {
      strike(button);
      played.push_back(player().state().name);
      step(30);
    }
    EXPECT_EQ(played, expected);
  }
}

TEST_F(Player, AnAttackDealsDamageForEachFrameButLeftAbsForEachPress) {
  spar(1, 1);
  strike(2);
  step(12);
  EXPECT_EQ(AiHealth::AiHealthnum, 1);
  step(40);
  // Mouth_Attack takes 0.0025 in each of 24 frames: 1 - 0.06 = 0.94. The next press plays
  // L_Abs_Attack, which takes 0.0025 just once and leaves 0.9375.
  EXPECT_NEAR(AiHealth::AiHealthnum, 1 - 24 * 0.0025, 1e-5);
  strike(2);
  step(60);
  EXPECT_NEAR(AiHealth::AiHealthnum, 1 - 25 * 0.0025, 1e-5);
  EXPECT_EQ(opponent().get("hitpara"), 0);
  EXPECT_FLOAT_EQ(driver().player().position().x, driver().opponent().position().x - 5.8F);
}

TEST_F(Player, APressDuringAnAttackPlaysNextAfterOneIdleFrameWithItsOwnSound) {
  spar(1, 4);
  strike(1);
  step(5);
  strike(1);
  step(18);
  EXPECT_TRUE(player().in("Idle"));
  step();
  // Belly_Attack is the second turn of the alternation, so the early press was kept; it plays
  // once, and the machine is idle again 60 frames later.
  EXPECT_TRUE(player().in("Belly_Attack"));
  step(60);
  EXPECT_TRUE(player().in("Idle"));
  EXPECT_EQ(host.played.size(), 2);
}

TEST_F(Player, ABlockCancelsAnAttackHoldsAgainstHitsAndEndsOnRelease) {
  spar(1, 1);
  strike(1);
  driver().down("BlockPlayer");
  step();
  EXPECT_TRUE(player().in("block"));
  provoke(0);
  step(20);
  EXPECT_TRUE(player().in("blockHit"));
  step(40);
  EXPECT_TRUE(player().in("block"));
  // A blocked hit still costs health, here 30 frames of 0.00025: 1 - 0.0075 = 0.9925.
  EXPECT_NEAR(PlayerHealth::PlayerHealthnum, 1 - 30 * 0.00025, 1e-5);
  driver().up("BlockPlayer");
  step();
  EXPECT_TRUE(player().in("Idle"));
}

TEST_F(Player, ABlockThatIsHeldEarlyHoldsButAnAttackThatIsDoesNothing) {
  // The places of the buttons are worked out while `cases` is built, so a fight must already be on
  // for the referee to have them.
  start_fight(1, 1);
  const auto place_of = [&](Gamemanager::Slot slot) {
    return centre_of(*referee().touchcontrol[slot]->get<Button>());
  };
  const std::vector<std::pair<InputEvent, bool>> cases{
      {FingerDown{9, place_of(Gamemanager::Slot{2})}, true},
      {KeyDown{' '}, true},
      {FingerDown{9, place_of(Gamemanager::Slot{0})}, false},
      {KeyDown{'j'}, false}};
  const std::vector<std::function<void(const InputEvent&)>> occasions{
      [&](const InputEvent& event) {  // on the loading screen
        go_to("Loading");
        driver().engine().queue(event);
        step(190);
      },
      [&](const InputEvent& event) {  // during "Ready"
        go_to("level2");
        driver().engine().queue(event);
        step(125);
      },
      [&](const InputEvent& event) {  // in a pause
        start_fight(1, 1);
        press_back();
        driver().engine().queue(event);
        press_back();
      }};
  for (const auto& occasion : occasions) {
    for (const auto& [event, blocks] : cases) {
      occasion(event);
      EXPECT_EQ(player().state().name, blocks ? "block" : "Idle");
      // Which input was used is not known here, so the finger and both keys are released; a block
      // still held would carry over into the next case.
      driver().engine().queue(FingerUp{9, {}});
      for (const char key : {' ', 'j'}) driver().engine().queue(KeyUp{key});
      step();
      EXPECT_TRUE(player().in("Idle"));
    }
  }
}

TEST_F(Player, AfterACombinationAPressShowsAtOnceAndWithItsFirstEffect) {
  for (const bool cut_short : {false, true}) {
    // Tries a press 1 to 11 frames after the return to Idle, both when the second attack ran its
    // course and when a block came into it, so that no gap in that range may swallow the press.
    for (int wait = 1; wait < 12; ++wait) {
      spar(7, 1);
      strike(1);
      step(17);
      strike(1);
      if (cut_short) {
        step(20);
        driver().down("BlockPlayer");
        step(10);
        driver().up("BlockPlayer");
      } else {
        step(20);
      }
      ASSERT_TRUE(step_until([&] { return player().in("Idle"); }));
      step(wait);
      strike(1);
      EXPECT_TRUE(player().tagged("playerattack")) << wait;
      EXPECT_THAT(effects_on(driver().opponent(), 15), Contains("Strike")) << wait;
    }
  }
}

TEST_F(Player, AHitInterruptsAnAttackAndAPressDuringTheFlinchIsRemembered) {
  spar(1, 1);
  provoke(0);
  step(5);
  strike(1);
  step(10);
  EXPECT_TRUE(player().tagged("hit"));
  strike(1);
  ASSERT_TRUE(step_until([&] { return !player().tagged("hit"); }));
  step();
  // The first press used up its turn in the alternation although the flinch broke it off, so the
  // remembered one gives Belly_Attack and not Chest_attack.
  EXPECT_TRUE(player().in("Belly_Attack"));
}

TEST_F(Player, TheDeadDoNothingUntilARevivePutsBothBackIntoTheFight) {
  set_totals({0, 2, 0, 0});
  start_fight(3, 4);
  driver().set_health(0, 1);
  step(2);
  strike(1);
  lose();
  EXPECT_TRUE(player().in("Die") && opponent().in("finalidle"));
  // The press made at zero health has taken nothing from the opponent.
  EXPECT_EQ(AiHealth::AiHealthnum, 1);
  hold_back();
  press("Againplay");
  step(50);
  EXPECT_TRUE(player().in("Idle") && opponent().in("idle"));
  strike(1);
  provoke(0);
  step(30);
  EXPECT_LT(AiHealth::AiHealthnum, 1);
  EXPECT_LT(PlayerHealth::PlayerHealthnum, 1);
}

TEST_F(Player, TheFirstHitEffectDependsOnFighterAndAttack) {
  const std::vector<std::tuple<int, int, std::vector<std::string>>> cases{
      {1, 1, {"Strike", "Sparks"}}, {8, 1, {"Smash", "Sparks"}}, {11, 1, {"Strike", "Sparks"}},
      {11, 2, {"Smash", "Sparks"}}, {5, 1, {"Sparks"}},          {2, 2, {"Sparks"}}};
  for (const auto& [roster_index, button, effects] : cases) {
    spar(roster_index, 1);
    strike(button);
    EXPECT_EQ(effects_on(driver().opponent(), 40), effects) << roster_index;
    EXPECT_THAT(effects_on(driver().opponent(), 1), IsEmpty());
  }
}

TEST_F(Player, NinjutosEventsSetHisParameterWithoutUpsettingHisMachine) {
  spar(3, 4);
  strike(1);
  EXPECT_EQ(player().get("animpara"), 5);
  driver().down("BlockPlayer");
  provoke(0);
  ASSERT_TRUE(step_until([&] { return player().in("blockHit"); }));
  EXPECT_EQ(player().get("animpara"), 2);
  driver().up("BlockPlayer");
  step(90);
  EXPECT_TRUE(player().in("Idle"));
  EXPECT_EQ(driver().player().get<Ninjuto_AnimationControl>()->handlers().size(), 17);
  EXPECT_EQ(Mitra_AnimationControl().handlers().size(), 18);
}

}  // namespace
}  // namespace gates
