/*
 * Plays whole matches through the referee, from the ready and fight pictures to the payment after
 * a win or a defeat. Tests set health or the clock directly, step frames, and then read the panels
 * shown, the buttons offered and the totals. Totals hold coins, then white, blue and yellow
 * stones. Much of the care goes to timing: a pause, a revive or a second fall may come while an
 * earlier outcome is still playing out, and payment must still happen once.
 */
#include <climits>

#include "content/scenes/sprites.h"
#include "frontend/opponent_grid.h"
#include "frontend/roster_screen.h"
#include "match/countdown.h"
#include "match/health.h"
#include "support/game.h"

namespace gates {
namespace {

using Match = Game;
using enum Gamemanager::Slot;

TEST_F(Match, TheTwoChoicesSpawnTheirFightersWithTheirPortraits) {
  const auto portrait_of = [&](Fighter fighter) {
    return driver().engine().services().resources.find_sprite(portrait_path(fighter));
  };
  // The first number is a place in the roster and the second a level, and the two orders differ:
  // Ninjuto is roster place 3 but the opponent of level 2.
  start_fight(9, 7);
  EXPECT_EQ(driver().player().name(), "AkshraBlackUser(Clone)");
  EXPECT_EQ(driver().opponent().name(), "AksharaAI(Clone)");
  start_fight(1, 2);
  EXPECT_EQ(referee().playerface->sprite, portrait_of(Fighter::Mitra));
  EXPECT_EQ(referee().Enemyface->sprite, portrait_of(Fighter::Ninjuto));
}

TEST_F(Match, AMissingFighterIsALoggedErrorAndNoCrash) {
  // These pairs lack the opponent, the player and both in turn.
  for (const auto& [roster_index, level] : {std::pair{3, 0}, {19, 1}, {0, -1}}) {
    characterselection::playercharcater = roster_index;
    levelselection::enemycharacter = level;
    go_to("level2");
    // Long enough for the ready and fight pictures to pass, so the tap comes when a match would be
    // answering.
    step(200);
    driver().tap("AttackPlayer1");
    step(30);
    driver().engine().snapshot();
    EXPECT_EQ(bool(driver().scene().find_tagged("Player")), roster_index == 3);
    EXPECT_EQ(bool(driver().scene().find_tagged("enemy")), level == 1);
  }
  EXPECT_THAT(errors.str(), testing::HasSubstr("missing reference"));
  // The errors are expected here, so they are cleared before the test ends.
  errors.str("");
}

TEST_F(Match, ReadyAndFightShowForASecondEachBeforeAnythingAnswers) {
  const auto picture = [&] {
    // The last overlay entry is drawn on top, and std::get throws if it is not an image.
    return std::get<ImageDraw>(driver().engine().snapshot().overlay.back()).sprite->file;
  };
  driver().fight(1, 1);
  step(60);
  EXPECT_EQ(picture(), "ui/ready.svg");
  // The back key must not open a pause this early; the fight picture still follows on time.
  driver().back();
  step(60);
  EXPECT_EQ(picture(), "ui/fight.svg");
  EXPECT_FALSE(StartTimer::fightStart);
  EXPECT_THAT(buttons(), IsEmpty());
  step(2);
  EXPECT_TRUE(StartTimer::fightStart);
  EXPECT_THAT(buttons(), ElementsAre("AttackPlayer1", "AttackPlayer2", "BlockPlayer", "gotopause"));
}

TEST_F(Match, AtExactlyTheThresholdOnlyTheOpponentDies) {
  start_fight(1, 1);
  // The opponent dies at 0.11 or below, the player only below it.
  driver().set_health(0.11F, 0.11F);
  step();
  EXPECT_TRUE(AiHealth::isenemydied);
  EXPECT_FALSE(PlayerHealth::isplayerdied);
  // The opponent is back at full health, yet its death flag stays set.
  driver().set_health(std::nextafter(0.11F, 0.0F), 1);
  step();
  EXPECT_TRUE(AiHealth::isenemydied && PlayerHealth::isplayerdied);
}

TEST_F(Match, APauseStopsTheClockAndABlockThatIsLetGoInItEnds) {
  start_fight(1, 1);
  driver().down("BlockPlayer");
  step(2);
  press_back();
  const float paused_at = referee().timing;
  step(100);
  EXPECT_EQ(referee().timing, paused_at);
  EXPECT_THAT(buttons(), ElementsAre("Exitgame", "gotomenu", "gotomoregames", "gotoresume",
                                     "gotostore", "restart"));
  // The finger lifts while time stands still, so the release must be remembered or the guard would
  // stay up after resuming.
  driver().up("BlockPlayer");
  press("gotomoregames");
  EXPECT_THAT(host.links,
              ElementsAre("https://example.org/storingvalue/apps/developer?id=marlowtide&hl=en"));
  press_back();
  EXPECT_GT(referee().timing, paused_at);
  EXPECT_FALSE(player().tagged("guard"));
}

TEST_F(Match, EveryWayOutOfAPauseLeadsToAScreenWhereTimeRuns) {
  for (const auto& [handler, scene] : {std::pair{"restart", "level2"},
                                       {"Exitgame", "Characterselection"},
                                       {"gotostore", "Store"},
                                       {"gotomenu", "Menu"}}) {
    start_fight(1, 1);
    press("gotopause");
    press(handler);
    EXPECT_EQ(scene_name(), scene);
    // Leaving must undo the pause's time scale, or the next scene would stand still.
    EXPECT_EQ(clock().time_scale, 1);
  }
}

TEST_F(Match, AWinPaysOnceByItsStarsAndOpensTheNextLevel) {
  struct Case {
    int level;
    float clock;
    int stars;
    Totals paid;
    int highest_beaten;
    bool milestone;
  };
  // The rows run in order on one saved progress, which is why a win on level 2 leaves the highest
  // beaten level at 4. Clocks of 10, 55 and 80 fall on either side of the star limits at 50 and
  // 70.
  for (const Case& row :
       {Case{4, 10, 3, {1000, 1, 1, 1}, 4, false}, Case{2, 55, 2, {500, 1, 0, 1}, 4, false},
        Case{5, 80, 1, {1250, 0, 0, 0}, 5, true}, Case{13, 10, 3, {2700, 0, 0, 0}, 13, false},
        Case{18, 80, 1, {4000, 0, 0, 0}, 13, false}}) {
    SCOPED_TRACE(row.level);
    set_totals({});
    start_fight(1, row.level);
    referee().timing = row.clock;
    win();
    step(200);
    EXPECT_EQ(totals(), row.paid);
    EXPECT_EQ(
        std::ranges::count_if(referee().stars, [](const auto& star) { return star->shown(); }),
        row.stars);
    EXPECT_EQ(prefs().get_int("levelunlockednum"), row.highest_beaten);
    EXPECT_EQ(bool(driver().scene().find_tagged("MossHen")), row.milestone);
    EXPECT_THAT(buttons(), ElementsAre("gotomenu", "gotostore", "okayclick", "restart"));
  }
}

TEST_F(Match, AWinNeedsNoRewardPanel) {
  start_fight(1, 1);
  for (const auto& object : driver().scene().objects()) {
    if (object->tag() == "MossHen") driver().scene().destroy(*object, 0);
  }
  win();
}

TEST_F(Match, TotalsStayAtTheTopOfTheirRange) {
  set_totals({INT_MAX - 1, INT_MAX, INT_MAX, INT_MAX});
  start_fight(1, 1);
  win();
  EXPECT_EQ(totals(), (Totals{INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
  start_fight(1, 1);
  lose();
  press("Againplay");
  // With equal piles the two stones for a revive come from the yellow one.
  EXPECT_EQ(totals(), (Totals{INT_MAX, INT_MAX, INT_MAX, INT_MAX - 2}));
}

TEST_F(Match, APauseAfterAWinCanBeResumedAndTheBannerNeverComesBack) {
  start_fight(1, 1);
  driver().set_health(1, 0);
  ASSERT_TRUE(step_until([&] { return shown(victory_banner); }));
  press_back();
  press("gotoresume");
  ASSERT_TRUE(step_until([&] { return shown(victory_results); }, 200));
  for (int frame = 0; frame < 400; ++frame) {
    // Back key presses while the results show must neither bring the banner back nor leave the
    // pause panel open.
    if (frame == 20 || frame == 60) driver().back();
    step();
    ASSERT_FALSE(shown(victory_banner)) << frame;
  }
  EXPECT_FALSE(shown(pause_panel));
}

TEST_F(Match, AnOfferThatRunsOutPaysTheDefeatCoinsOnceEvenAcrossAPause) {
  start_fight(1, 9);
  lose();
  press_back();
  // The pause lasts 15 seconds, longer than the whole offer, which must still be open afterwards.
  step(900);
  press_back();
  EXPECT_THAT(buttons(), ElementsAre("Againplay", "cpmpletedie"));
  // Nine seconds in, nothing is paid yet; the next 200 frames cross the end of the ten-second
  // offer.
  step(9 * 60);
  EXPECT_EQ(totals(), Totals{});
  step(200);
  EXPECT_EQ(totals(), (Totals{750, 0, 0, 0}));
  EXPECT_EQ(referee().revivecountdowntext->text, "1");
  EXPECT_THAT(buttons(), ElementsAre("gotomenu", "gotostore", "okaydefeatedclick", "restart"));
}

TEST_F(Match, DecliningPaysAndTooFewStonesLeadToTheStoreUnpaid) {
  // A revive takes two stones, so one is too few.
  set_totals({0, 1, 0, 0});
  start_fight(1, 4);
  lose();
  press("Againplay");
  EXPECT_EQ(scene_name(), "Store");
  EXPECT_EQ(totals(), (Totals{0, 1, 0, 0}));
  start_fight(1, 4);
  lose();
  press("cpmpletedie");
  step(700);
  EXPECT_EQ(totals(), (Totals{400, 1, 0, 0}));
}

TEST_F(Match, AReviveAtTheLastMomentIsNotUndoneAndCanBeOfferedAgain) {
  for (int spare = 0; spare < 6; ++spare) {  // on each beat of the physics steps
    set_totals({0, 4, 0, 0});
    start_fight(1, 1);
    lose();
    // This is shortly before the offer's 600 frames run out, and the 320 frames that follow would
    // show a defeat that had not been cancelled.
    step(562 + spare);
    press("Againplay");
    for (int frame = 0; frame < 320; ++frame) {
      step();
      ASSERT_FALSE(shown(defeat_panel) || shown(final_defeat_panel));
    }
    EXPECT_EQ(totals(), (Totals{0, 2, 0, 0}));
    EXPECT_GT(PlayerHealth::PlayerHealthnum, 0.8F);
    lose();
    step();
    EXPECT_EQ(referee().revivecountdowntext->text, "10");
  }
}

TEST_F(Match, AWinJustAfterAReviveIsPaidOnce) {
  set_totals({0, 2, 0, 0});
  start_fight(1, 1);
  lose();
  press("Againplay");
  win();
  step(400);
  EXPECT_EQ(totals(), (Totals{500, 1, 1, 1}));
}

TEST_F(Match, WhenBothFallTheWinHoldsWhoeverFellFirst) {
  // The player falls in the same frame as the opponent or 15 frames earlier. Either way no revive
  // is offered, so the two white stones are kept and the win adds one.
  for (const int head_start : {0, 15}) {
    set_totals({0, 2, 0, 0});
    start_fight(1, 1);
    driver().set_health(0, 1);
    step(head_start);
    driver().set_health(0, 0);
    for (int frame = 0; frame < 800; ++frame) {
      step();
      ASSERT_FALSE(shown(defeat_panel) || shown(revive_offer));
    }
    EXPECT_TRUE(shown(victory_results));
    EXPECT_EQ(totals(), (Totals{500, 3, 1, 1}));
  }
}

}  // namespace
}  // namespace gates
