/*
 * Checks the way from choosing a fighter to choosing an opponent. The tests press the screens'
 * buttons, set saved unlocks directly, and read the result from texts, reachable buttons and the
 * static choices that the screens share. The last one compares the grid's layout with fixed
 * rectangles at several window sizes.
 */
#include "frontend/opponent_grid.h"
#include "frontend/roster_screen.h"
#include "support/game.h"

namespace gates {
namespace {

using Choosing = Game;

TEST_F(Choosing, TheCursorWrapsAFrameLateAndALockedFighterCannotPlay) {
  go_to("Characterselection");
  driver().tap("previouscharacter");
  step();
  // The text still shows the old fighter after one frame and changes in the second, so the steps
  // are counted by hand.
  EXPECT_THAT(driver().texts(), Contains("Mitra"));
  step();
  EXPECT_THAT(driver().texts(), testing::IsSupersetOf({"Akahime", "Locked"}));
  EXPECT_TRUE(driver().scene().find("Akahime"));
  EXPECT_EQ(characterselection::playercharcater, 18);
  EXPECT_THAT(buttons(), Not(Contains("gotolevelselection")));

  // The screen picks up the unlock in its next frame, without being entered again.
  prefs().set_string("characterAkahime_Unlock", "AkahimeUnlocked");
  step();
  EXPECT_THAT(buttons(), Contains("gotolevelselection"));
  press("nextcharacter");
  EXPECT_EQ(characterselection::playercharcater, 1);
}

TEST_F(Choosing, NoRoadReachesTheGridWithoutAnUnlockedFighter) {
  go_to("Store");
  press("gotolevelselection");
  EXPECT_EQ(scene_name(), "Characterselection");

  for (int move = 0; move < 5; ++move) press("nextcharacter");
  // No step comes between this tap and the next press, so the choice of an unlocked fighter is
  // overtaken by the move to a locked one.
  driver().tap("gotolevelselection");
  press("nextcharacter");  // with another finger, on to the first locked fighter
  EXPECT_EQ(scene_name(), "Characterselection");

  press("gotostore");
  press("gotolevelselection");
  EXPECT_EQ(scene_name(), "Characterselection");
}

TEST_F(Choosing, OnlyOpenLevelsOfTheShownPageAnswer) {
  // The highest beaten level, the level picked, and whether it opens. One level past the highest
  // beaten is open: 12 opens 13 but not 14, and -5 still opens 1.
  const std::vector<std::tuple<int, int, bool>> cases{
      {0, 1, true},    {0, 2, false},  {-5, 1, true},   {12, 13, true},
      {12, 14, false}, {16, 17, true}, {16, 18, false}, {99, 18, true}};
  characterselection::playercharcater = 1;
  for (const auto& [highest_beaten, level, open] : cases) {
    prefs().set_int("levelunlockednum", highest_beaten);
    // Cleared so that a choice left from an earlier case cannot pass for this one.
    levelselection::enemycharacter = 0;
    go_to("levelselection");
    // The first page ends at level 15.
    if (level > 15) press("nextbutton");
    EXPECT_THAT(buttons(), ElementsAre("gotocharacterselection",
                                       level > 15 ? "previousbutton" : "nextbutton"));
    pick_level(level);
    EXPECT_EQ(levelselection::enemycharacter, open ? level : 0);
    EXPECT_EQ(scene_name(), open ? "level2" : "levelselection");
  }
}

TEST_F(Choosing, CardsAndLocksLieOnTheGridsRectanglesAtAnySize) {
  const auto expect_rect = [](const Rect& rect, vec4 expected) {
    EXPECT_LT(glm::distance(vec4(rect.corner, rect.size), expected), 0.01F);
  };
  go_to("levelselection");
  for (const vec2 window : {vec2(1920, 1080), vec2(800, 480), vec2(1024, 768), vec2(600, 900)}) {
    driver().engine().services().device.window_size = window;
    const vec2 screen = driver().engine().services().device.screen_size();
    step();
    // The expected rectangles are in units of a 1920 by 1080 screen and scale separately on each
    // axis: at half the width, x and width halve while y and height stay.
    const vec4 scale = vec4(screen, screen) / vec4(1920, 1080, 1920, 1080);
    expect_rect(driver().scene().find("Level 1")->get<Widget>()->rect(),
                vec4(312.195, 156.522, 243.038, 234.783) * scale);
    const auto overlay = driver().engine().snapshot().overlay;
    // Picked by drawing order, fourteenth from the end, so drawing more on top would shift the
    // index.
    expect_rect(std::get<ImageDraw>(overlay.at(overlay.size() - 14)).place.rect,
                vec4(609.524, 196.364, 174.545, 135) * scale);
  }
}

}  // namespace
}  // namespace gates
