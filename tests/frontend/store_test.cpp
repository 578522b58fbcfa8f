/*
 * Buys fighters, upgrades and gems through the store's buttons and checks coins, saved
 * preferences, popups and price texts. The fixture opens the store with chosen coins and a chosen
 * cursor place. A press is carried through to its effect, while taps gather until the next step,
 * which lets purchases and cursor moves fall in the same frame.
 */
#include "frontend/store.h"

#include <climits>

#include "support/game.h"

namespace gates {
namespace {

class Shopping : public Game {
 protected:
  // The cursor is set after the scene change, and the wait that follows outlasts the frame by
  // which the price texts trail it.
  void open_store(int coins, int roster_index = 1) {
    set_totals({coins, 0, 0, 0});
    go_to("Store");
    Store::playercounter = roster_index;
    step(2 + Touches::double_tap_frames);
  }

  Store& store() { return *driver().scene().find("Store")->get<Store>(); }
  int coins() { return totals().front(); }
};

TEST_F(Shopping, PriceTextsTrailTheCursorByAFrameButNotInThePicture) {
  go_to("Store");
  EXPECT_EQ(store().upgradehealth_pricetext->text, "x0");
  driver().engine().snapshot();
  EXPECT_EQ(store().upgradehealth_pricetext->text, "x15000");
  prefs().set_string("characterJitantak_Unlock", "JitantakUnlocked");
  open_store(0, 11);
  press("previouscharacter");
  EXPECT_EQ(store().upgradehealth_pricetext->text, "x25000");
  EXPECT_EQ(store().upgradecharacter_pricetext->text, "36000");
}

TEST_F(Shopping, AFighterIsBoughtWithExactlyItsPriceAfterAConfirmation) {
  open_store(40000, 15);
  EXPECT_THAT(buttons(), Not(Contains("upgradehealth")));
  press("upgradecharacterBUY");
  EXPECT_THAT(buttons(), ElementsAre("cancelcharacterBUY", "confirmcharacterBUY"));
  press("cancelcharacterBUY");
  EXPECT_EQ(coins(), 40000);
  press("upgradecharacterBUY");
  press("confirmcharacterBUY");
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(prefs().get_string("characterOm_Unlock"), "OmUnlocked");
  EXPECT_THAT(buttons(),
              testing::AllOf(Contains("upgradehealth"), Not(Contains("upgradecharacterBUY"))));
}

TEST_F(Shopping, OneCoinTooFewShowsAPopupThatBlocksAllElse) {
  // Coins are one short of the price: 39999 here against the 40000 that buys the same fighter in
  // the test above.
  const std::vector<std::tuple<int, int, std::string, std::string>> cases{
      {39999, 15, "upgradecharacterBUY", "okayclicktodeactivepopup"},
      {16999, 1, "upgrade_attack", "okayclicktodeactivepopup1"},
      {4999, 1, "buyyellowgems", "okayclick3"}};
  for (const auto& [held, roster_index, purchase, dismissal] : cases) {
    open_store(held, roster_index);
    if (purchase == "buyyellowgems") press("gotoshop");
    // Comparing the whole of the preferences catches a stray write to any key, not just to the
    // coins.
    const std::string before = prefs().to_json();
    press(purchase);
    EXPECT_THAT(buttons(), ElementsAre(dismissal));
    press(dismissal);
    EXPECT_THAT(buttons(), Contains(purchase));
    EXPECT_EQ(prefs().to_json(), before);
  }
}

TEST_F(Shopping, AConfirmationTestsTheFighterThatIsUnderTheCursorThen) {
  for (const auto& [move, refused] :
       {std::pair{"nextcharacter", true}, {"previouscharacter", false}}) {
    open_store(15000, 7);
    const std::string before = prefs().to_json();
    driver().tap("upgradecharacterBUY");
    step(1 + Touches::double_tap_frames);
    // The open popup leaves no cursor buttons to press, so the handler is called directly. From 7,
    // next reaches a fighter that 15000 coins cannot buy, while previous reaches 6, which is
    // already unlocked, so nothing is sold and no popup appears.
    Binding(store(), move)();
    press("confirmcharacterBUY");
    EXPECT_EQ(prefs().to_json(), before);
    EXPECT_EQ(store().notenoughmoneypopup->shown(), refused);
  }
}

TEST_F(Shopping, TwoPurchasesInOneFrameGiveTwoGoodsUpToTheCap) {
  prefs().set_float("Mitra_health", 0.8F);
  open_store(100'000);
  // Going from 0.8 to the cap of 1 takes two purchases at 15000, so the third tap must cost
  // nothing.
  for (int finger = 0; finger < 3; ++finger) driver().tap("upgradehealth");
  step();
  EXPECT_FLOAT_EQ(prefs().get_float("Mitra_health"), 1);
  EXPECT_THAT(buttons(), Not(Contains("upgradehealth")));
  press("gotoshop");
  for (const auto* purchase : {"buywhitegems", "buywhitegems", "buybluegems", "buyyellowgems"}) {
    driver().tap(purchase);
  }
  step();
  EXPECT_EQ(totals(), (Totals{100'000 - 30'000 - 12'000, 2, 1, 1}));

  // A full pile takes no more gems, and the 9000 coins stay unspent.
  set_totals({9000, INT_MAX, 0, 0});
  step();
  press("buywhitegems");
  EXPECT_EQ(totals(), (Totals{9000, INT_MAX, 0, 0}));
}

TEST_F(Shopping, APurchaseInTheFrameOfACursorMovePaysThatFightersPriceOrNothing) {
  // From Ina to Ninjuto, from Aghori to a locked fighter, and off the start of the roster.
  for (const auto& [from, move, price] : {std::tuple{2, "nextcharacter", 10000},
                                          {6, "nextcharacter", 0},
                                          {1, "previouscharacter", 0}}) {
    open_store(50000, from);
    // The tap leaves the move pending, so it shares a frame with the press that follows.
    driver().tap(move);
    press("upgradehealth");
    EXPECT_EQ(coins(), 50000 - price);
  }
  EXPECT_EQ(prefs().get_float("Ninjuto_health"), 0.5F);
  EXPECT_EQ(prefs().get_float("Akshya_health"), 0.5F);
}

}  // namespace
}  // namespace gates
