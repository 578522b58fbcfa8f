/*
 * Checks that taps spend or erase something only when they are meant for the button they hit. The
 * traps open a screen or popup and then touch the place of a costly button that has just appeared
 * there; the other tests cover quick repeated buying, tapping into the revive offer, input left
 * over from an earlier scene, and a window with bars.
 */
#include "support/game.h"

namespace gates {
namespace {

// A way to a screen, tab or popup, and the button there that spends or erases.
struct Trap {
  const char* scene;
  std::vector<const char*> taps;  // the last is the first half of the double tap
  const char* costly;
};

class StrayTaps : public Game {
 protected:
  // Up to and including the frame of the last tap.
  void approach(const Trap& trap) {
    launch();
    set_totals({16'000, 0, 0, 0});
    go_to(trap.scene);
    // Taken by reference so that the last tap is known by its address in the vector; its text may
    // occur more than once in a path.
    for (const char* const& handler : trap.taps) {
      if (&handler != &trap.taps.back()) press(handler);
    }
    driver().tap(trap.taps.back());
    step();
  }

  vec2 place_of(std::string_view handler) {
    for (const Button* button : driver().scene().buttons()) {
      if (button->handler_name() == handler) return centre_of(*button);
    }
    throw std::invalid_argument(std::string(handler));
  }
};

TEST_F(StrayTaps, TheSecondHalfOfADoubleTapSpendsAndErasesNothing) {
  constexpr const char* next = "nextcharacter";
  const std::vector<Trap> traps{
      {"Menu", {"gotostore"}, "upgradehealth"},
      {"Characterselection", {"gotostore"}, "upgrade_defence"},
      {"Store", {"gotoshop"}, "buywhitegems"},
      {"Store", {"gotoshop", "gotoUpgrade"}, "upgradehealth"},
      {"Store", {"upgrade_attack", "okayclicktodeactivepopup1"}, "upgradehealth"},
      {"Store", {next, next, next, next, next, next, "upgradecharacterBUY"}, "confirmcharacterBUY"},
      {"FirstMenu", {"gotoMainmenu"}, "resetgame"}};
  for (const Trap& trap : traps) {
    approach(trap);
    step(5);
    // place_of searches all the scene's buttons, so it finds the costly one at a time when
    // buttons() does not list it yet.
    const vec2 place = place_of(trap.costly);
    for (int gap = 1; gap <= 19; ++gap) {
      SCOPED_TRACE(std::string(trap.costly) + " after " + std::to_string(gap));
      approach(trap);
      // approach has already run the frame of the last tap, so the touch comes `gap` frames after
      // it. At 18 the money must stay; at 19 the same touch must change it.
      step(gap - 1);
      const bool is_double_tap = gap <= 18;
      EXPECT_EQ(std::ranges::count(buttons(), trap.costly), is_double_tap ? 0 : 1);
      driver().touch(place);
      step(2);
      EXPECT_EQ(totals().front() == 16'000, is_double_tap);
    }
  }
}

TEST_F(StrayTaps, QuickTapsOnOneBuyButtonAllBuy) {
  set_totals({6000, 0, 0, 0});
  go_to("Store");
  press("gotoshop");
  // The button was there before the first tap, so taps four frames apart all count: 6000 buys
  // three gems at 2000.
  for (int tap = 0; tap < 3; ++tap, step(4)) driver().tap("buywhitegems");
  EXPECT_EQ(totals(), (Totals{0, 3, 0, 0}));
}

TEST_F(StrayTaps, AThumbThatIsStillTappingBuysNoRevive) {
  set_totals({0, 2, 0, 0});
  start_fight(1, 1);
  driver().set_health(0, 1);
  // Taps in every frame until the offer shows; the tap after the loop is the one that would land
  // on it.
  for (; !shown(Gamemanager::revive_offer); step()) driver().touch(place_of("Againplay"));
  driver().touch(place_of("Againplay"));
  step();
  EXPECT_EQ(totals(), (Totals{0, 2, 0, 0}));
}

TEST_F(StrayTaps, WhatWasMeantForOneSceneDoesNothingInTheFirstFrameOfTheNext) {
  set_totals({90'000, 0, 0, 0});
  for (const char* scene : {"Start", "Menu", "Characterselection", "Store", "levelselection"}) {
    go_to(scene);
    const auto settled = std::pair{buttons(), prefs().to_json()};
    go_to("LoadingStore");
    // The back key and a grid of 32 by 18 touches are queued while LoadingStore is still open, so
    // they are waiting when the next scene starts.
    driver().back();
    for (int x = 0; x < 1280; x += 40) {
      for (int y = 0; y < 720; y += 40) driver().touch(vec2(x, y));
    }
    go_to(scene);
    step(30);
    EXPECT_EQ(scene_name(), scene);
    EXPECT_EQ(std::pair(buttons(), prefs().to_json()), settled);
  }
}

TEST_F(StrayTaps, BetweenBarsATouchLandsWhereItIsSeenAndTheBarsAreDead) {
  launch({.window_size = {480, 800}});
  go_to("levelselection");
  driver().touch({100, 90});  // where the first gate would be without the bar above
  step(2);
  EXPECT_EQ(scene_name(), "levelselection");
  // The bar above is 220 high, so the gate at 90 in the picture is seen at 310 in the window.
  driver().touch({100, 220 + 90});
  step(2);
  EXPECT_EQ(scene_name(), "Loading");
}

}  // namespace
}  // namespace gates
