/*
 * Walks the game's screens by pressing button actions and the back key, checking the scene name
 * after every step. One long route runs through a single game, so the outcome of a press can
 * depend on how its scene was reached. The second test stays on the title scene and follows the
 * quit popup, whose two buttons take the place of the title's while it is open.
 */
#include "support/game.h"

namespace gates {
namespace {

using Menus = Game;

TEST_F(Menus, ButtonsAndTheBackKeyLeadWhereTheyShould) {
  // The route begins in Start, and its order matters: story returns to FirstMenu when entered from
  // there, but to Menu when entered from Menu or Help.
  const std::vector<std::pair<std::string_view, std::string_view>> road{
      {"gotoStartmenu", "FirstMenu"},
      {"story", "story"},
      {"gotomenu", "FirstMenu"},
      {"story", "story"},
      {"back", "FirstMenu"},
      {"gotoupcomingplayerinfo", "upcommingcharacter"},
      {"back", "FirstMenu"},
      {"gotoupcomingplayerinfo", "upcommingcharacter"},
      {"gotoubpcomingcgaracterpage", "FirstMenu"},
      {"gotoMainmenu", "Start"},
      {"gotoStartmenu", "FirstMenu"},
      {"finalMenu", "Menu"},
      {"gotostory", "story"},
      {"back", "Menu"},
      {"gotohelp", "Help"},
      {"gotostory", "story"},
      {"gotomenu", "Menu"},
      {"gotocredit", "credit"},
      {"gotoDetails", "credit"},
      {"back", "Menu"},
      {"gotostore", "Store"},
      {"back", "Menu"},
      {"gotocharacterselection", "Characterselection"},
      {"gotolevelselection", "levelselection"},
      {"back", "Characterselection"},
      {"gotostore", "Store"},
      {"gotolevelselection", "levelselection"},
      {"gotocharacterselection", "Characterselection"},
      {"back", "Menu"},
      {"gotoFirstmenu", "FirstMenu"},
      {"finalMenu", "Menu"},
      {"back", "FirstMenu"},
      {"back", "Start"}};
  for (const auto& [action, scene] : road) {
    action == "back" ? press_back() : press(action);
    // A wrong scene ends the walk, as the later steps assume this one.
    ASSERT_EQ(scene_name(), scene) << "after " << action;
  }
  EXPECT_THAT(host.links, ElementsAre("https://example.org/"));
}

TEST_F(Menus, TheBackKeyOpensAndClosesTheQuitPopup) {
  const auto title = ElementsAre("gotoStartmenu", "resetgame");
  EXPECT_THAT(buttons(), title);
  press_back();
  EXPECT_THAT(buttons(), ElementsAre("noclick", "yesclick"));
  press_back();
  EXPECT_THAT(buttons(), title);
  press_back();
  press("noclick");
  EXPECT_THAT(buttons(), title);
  EXPECT_FALSE(driver().engine().services().device.quitting());
  press_back();
  press("yesclick");
  EXPECT_TRUE(driver().engine().services().device.quitting());
}

}  // namespace
}  // namespace gates
