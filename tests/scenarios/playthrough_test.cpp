/*
 * Goes through the whole game as a player would: a lost first fight, a win at every level,
 * shopping, a restart from the save file and a reset. All launches but the last share one save
 * file, so what is expected after a restart must have been written to disk.
 */
#include "support/game.h"
#include "support/temporary_folder.h"

namespace gates {
namespace {

// Nothing but fingers and the back key.
class Playthrough : public Game {
 protected:
  void press_each(std::initializer_list<std::string_view> handlers) {
    for (const auto handler : handlers) press(handler);
  }

  void fight_and_win() {
    ASSERT_TRUE(Bot(driver(), Bot::Kind::guard).play_out().won);
    ASSERT_TRUE(step_until([&] { return shown(Gamemanager::victory_results); }));
  }

  void enter(int level) {
    // Levels above 15 are on the next page of the level screen.
    if (level > 15) press("nextbutton");
    pick_level(level);
    ASSERT_EQ(scene_name(), "level2");
  }
};

TEST_F(Playthrough, FromAFreshSaveToTheSummitAndBack) {
  const TemporaryFolder folder;
  const Driver::Setup setup{.save_file = folder / "save.json"};
  launch(setup);
  press_each({"gotoStartmenu", "finalMenu", "gotocharacterselection", "gotolevelselection"});

  enter(1);
  ASSERT_TRUE(Bot(driver(), Bot::Kind::idle).play_out().lost);
  press_each({"cpmpletedie", "okaydefeatedclick", "gotolevelselection"});
  EXPECT_EQ(totals(), (Totals{100, 0, 0, 0}));

  for (int level = 1; level <= fighter_count; ++level) {
    SCOPED_TRACE(level);
    enter(level);
    // Level 2 is lost once and fought again through Againplay, so the win below belongs to the
    // rematch.
    if (level == 2) {
      ASSERT_TRUE(Bot(driver(), Bot::Kind::idle).play_out().lost);
      press("Againplay");
      EXPECT_EQ(totals(), (Totals{600, 0, 0, 1}));
    }
    ASSERT_NO_FATAL_FAILURE(fight_and_win());
    press("okayclick");
  }
  EXPECT_EQ(prefs().get_int("levelunlockednum"), 17);

  // From here the test keeps its own account: two purchases of 15000 and one of 3000 take 33000
  // from the first total, and the last of them adds one blue gem to the third.
  Totals expected = totals();
  press_back();
  press_each({"gotostore", "upgradehealth"});
  for (int move = 0; move < 6; ++move) press("nextcharacter");
  press_each({"upgradecharacterBUY", "confirmcharacterBUY", "gotoshop", "buybluegems"});
  expected[0] -= 15000 + 15000 + 3000;
  expected[2] += 1;

  launch(setup);
  EXPECT_EQ(totals(), expected);
  EXPECT_EQ(prefs().get_float("Mitra_health"), 0.6F);
  press_each({"gotoStartmenu", "finalMenu", "gotocharacterselection"});
  // Six moves lead from the first fighter to the one bought before the restart, whose name is
  // checked below.
  for (int move = 0; move < 6; ++move) press("nextcharacter");
  press("gotolevelselection");
  enter(18);
  EXPECT_EQ(driver().player().name(), "AkshraUser(Clone)");

  launch(setup);
  press("resetgame");
  EXPECT_EQ(contents_of(setup.save_file), "{}\n");
  press_each({"gotoStartmenu", "finalMenu", "gotocharacterselection", "gotolevelselection"});
  EXPECT_EQ(prefs().get_float("Mitra_health"), 0.5F);
  pick_level(2);
  EXPECT_EQ(scene_name(), "levelselection");
  // Leaves the save file behind while its folder still exists; `folder` goes at the end of this
  // body, before the fixture does.
  launch();
}

}  // namespace
}  // namespace gates
