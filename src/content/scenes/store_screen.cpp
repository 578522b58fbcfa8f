/*
 * Builds the store from the shared showcase and a second tab where coins buy stones. Both tabs
 * exist from the start, the stone tab hidden, and the script gets the parts of each to switch
 * between them. The helpers make buttons, labels and popups and store them in the `Store` script's
 * fields, through which it can update prices and show popups later. So the showcase must come
 * first, then the upgrades that go into its rows.
 */
#include <tuple>

#include "content/scenes/fighter_showcase.h"
#include "content/scenes/screens.h"
#include "frontend/store.h"

namespace gates::screens {
namespace {

using namespace ui;

// Returns the label along with the button, because the price is often not known until the script
// fills it in.
struct PriceButton {
  Button& button;
  Label& price;
};

// A word over a price in coins.
PriceButton price_button(Object& parent, const Layout& layout, const char* word, Store& script,
                         std::string_view handler) {
  // The button gets no word of its own, since the word, the coin and the price are laid out by
  // hand below.
  Button& added = button(parent, layout, costly({"", script, handler}));
  text(added.object(), word, line(10, 26, 28), heading(24, gold));
  picture(added.object(), "coin", at(anchor::top, {-42, 38}, vec2(26)));
  return {added, text(added.object(), "", at(anchor::top, {15, 35}, {84, 34}), heading(30))};
}

void add_upgrades(const FighterShowcase& showcase, Store& script) {
  // The last three parameters are references to fields of the script, which the call fills in.
  // Each upgrade needs the button, its object and its price label.
  const auto add = [&](Stat stat, std::string_view handler, Ref<Button>& control,
                       Ref<Object>& object, Ref<Label>& price) {
    // Rows are found by the value of `Stat`, so the calls below can stand in any order.
    Object& row = *showcase.stat_rows[static_cast<std::size_t>(stat)];
    // The button sticks out 6 units past the row and covers its last 166. The 176 that `store`
    // reserves put the trough 180 from the edge and its frame 175, which leaves a gap of 9.
    const PriceButton added = price_button(row, at(anchor::right, {6, 0}, {172, button_height}),
                                           "Upgrade", script, handler);
    control = added.button;
    object = added.button.object();
    price = added.price;
  };
  add(Stat::health, "upgradehealth", script.upgrade_healthbutton, script.healthupgradebutton,
      script.upgradehealth_pricetext);
  add(Stat::attack, "upgrade_attack", script.upgrade_Attackbutton, script.attackupgradebutton,
      script.upgradeAttack_pricetext);
  add(Stat::defence, "upgrade_defence", script.upgrade_defencebutton, script.defenceupgradebutton,
      script.upgradedefence_pricetext);

  // It stands between the two arrows: it reaches 120 units to each side of the centre, and the
  // arrows are centred at 176.
  const PriceButton buy =
      price_button(showcase.controls, at(anchor::bottom, {0, -14}, {240, button_height}), "Unlock",
                   script, "upgradecharacterBUY");
  script.buycharacterbutton = buy.button.object();
  script.upgradecharacter_pricetext = buy.price;
}

void add_stone_exchange(Object& tab, Store& script) {
  Object& sheet = panel(tab, at(anchor::top, {0, 104}, {920, 506}));
  ui::title(sheet, "Stone Exchange");
  text(sheet, "Any two stones pay for one revive.", line(104, 36), prose(30));
  // Stone prices are constants of `Store`, so the label is written once here and the script needs
  // no reference to it.
  const auto offer = [&](float x, Currency stone, const char* name, int price,
                         std::string_view handler) {
    Object& card = stretched(sheet, "plaque", at(anchor::top, {x, 156}, {250, 306})).object();
    picture(card, "rays", line(0, 180));
    // The rays' middle is 90 units down, and so is the icon's: 30 and half of 120.
    picture(card, icon_of(stone), line(30, 120));
    text(card, name, line(166, 40), heading(36));
    price_button(card, at(anchor::bottom, {0, -14}, {200, button_height}), "Buy one", script,
                 handler)
        .price.show(price);
  };
  // Cards 250 wide at steps of 270 leave gaps of 20.
  offer(-270, Currency::white_stones, "White Stone", Store::buywhitegems_price, "buywhitegems");
  offer(0, Currency::blue_stones, "Blue Stone", Store::buybluegems_price, "buybluegems");
  offer(270, Currency::yellow_stones, "Yellow Stone", Store::buyyellowgems_price, "buyyellowgems");
}

// Returns the mark that shows it as the open tab.
Object& add_tab_button(Object& screen, Object& marks, float x, const Choice& choice) {
  // The button and its mark share this layout but have different parents, so `marks` must cover
  // the same area as `screen` for the line to fall under the word.
  const Layout place = at(anchor::bottom_right, {-margin - x, -14}, {160, button_height});
  button(screen, place, choice);
  Object& mark = group(marks, place);
  colour_fill(mark, gold, at(anchor::bottom, {0, -15}, {76, 4}));
  return mark;
}

void add_popups(Scene& scene, Store& script) {
  // Each of these popups has its own handler for OK, so that the script knows which one to close.
  const auto too_poor = [&](const std::string& wanted, std::string_view handler) -> Object& {
    const Popup added =
        popup(scene, "Not enough coins",
              "You need more coins for this " + wanted + ". Win fights to earn them.",
              {{"OK", script, handler, Tone::primary}});
    picture(added.panel, "coin", line(194, 52));
    return added.whole;
  };
  const Popup confirm =
      popup(scene, "Unlock this fighter?", "The fighter joins your roster for good.",
            {{"Cancel", script, "cancelcharacterBUY"},
             costly({"Unlock", script, "confirmcharacterBUY", Tone::primary})});
  // Only the place for the price is made here, as the cost depends on the fighter that is being
  // bought.
  script.buypoupcharacterpricetext =
      amount(confirm.panel, "coin", at(anchor::top, {0, 188}, {180, 52}));
  script.buycharacterpopup = confirm.whole;
  script.notenoughmoneypopup = too_poor("fighter", "okayclicktodeactivepopup");
  script.nomoneyfoupgradecharcter_popup = too_poor("upgrade", "okayclicktodeactivepopup1");
  script.buygemsnomoney_popup = too_poor("stone", "okayclick3");
}

}  // namespace

void store(Scene& scene) {
  scene.attach<storingvalue>("Progress");
  auto& script = scene.attach<Store>("Store");

  Object& screen = layer(scene);
  // As on the roster screen, the script is also the display. The 176 units beside the bars make
  // room for the upgrade buttons.
  const auto showcase = FighterShowcase::add(screen, script, script, 176);
  add_upgrades(showcase, script);

  back_button(screen, script, "gotomenu");
  text(screen, "Store", at(anchor::top_left, {margin + 96, 24}, {160, 60}),
       heading(54, ivory, Align::left));
  const auto totals = purse(
      screen, at(anchor::top_right, {5 - margin, 26}, {FighterShowcase::panel_width + 10, 52}));
  // `tuple_cat` turns the totals into a `std::tuple`, which `tie` can take apart. The fields must
  // stay in the purse's order: coins, then white, blue and yellow stones.
  std::tie(script.totalcoin, script.totalwhitestone, script.totalbluestone,
           script.totalyellowstone) = std::tuple_cat(totals);
  button(screen, at(anchor::bottom_right, {-margin, -14}, {156, button_height}),
         {"Fight", script, "gotolevelselection", Tone::primary});

  Object& marks = layer(scene);
  Object& shop = layer(scene);
  // The store opens on its fighters, so the stone tab starts hidden.
  shop.set_active(false);
  add_stone_exchange(shop, script);
  // The mark is put in `shop` itself, so it shows and hides with that tab and needs no field of
  // its own.
  add_tab_button(screen, shop, 160, {"Stones", script, "gotoshop"});
  // The first four parts make up the Fighters tab, its mark included, and the last is the whole
  // Stones tab.
  script.upgradepart = {showcase.stage, showcase.controls, showcase.panel,
                        add_tab_button(screen, marks, 322, {"Fighters", script, "gotoUpgrade"}),
                        shop};
  add_popups(scene, script);
}

}  // namespace gates::screens
