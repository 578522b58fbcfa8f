/*
 * Runs the store screen: on_frame prints the player's coins, stones and current prices, switches
 * between shop and upgrade parts, and then brings the display in line with the fighter under the
 * cursor. Prices pass through member fields, which row_step fills and show_numbers prints.
 */
#include "frontend/store.h"

#include "frontend/prices.h"
#include "frontend/roster_screen.h"
#include "match/progress_store.h"

namespace gates {

std::span<const Handler> Store::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(Store, nextcharacter),
      GATES_HANDLER(Store, previouscharacter),
      GATES_HANDLER(Store, gotomenu),
      GATES_HANDLER(Store, gotolevelselection),
      GATES_HANDLER(Store, gotoshop),
      GATES_HANDLER(Store, gotoUpgrade),
      GATES_HANDLER(Store, upgradecharacterBUY),
      GATES_HANDLER(Store, confirmcharacterBUY),
      GATES_HANDLER(Store, cancelcharacterBUY),
      GATES_HANDLER(Store, okayclicktodeactivepopup),
      GATES_HANDLER(Store, upgradehealth),
      GATES_HANDLER(Store, upgrade_attack),
      GATES_HANDLER(Store, upgrade_defence),
      GATES_HANDLER(Store, okayclicktodeactivepopup1),
      GATES_HANDLER(Store, buywhitegems),
      GATES_HANDLER(Store, buybluegems),
      GATES_HANDLER(Store, buyyellowgems),
      GATES_HANDLER(Store, okayclick3),
  };
  return table;
}

void Store::gotolevelselection() {
  // This asks about the fighter chosen on the roster screen, not the one under the store's cursor.
  // Without an unlocked choice, the player is sent to choose one first.
  scenes().load(characterselection::chosen_fighter_can_fight() ? "levelselection"
                                                               : "Loadingcharacterselection");
}

void Store::on_start() {
  clock().time_scale = 1;
  playercounter = 1;
  for (const auto& hidden : {nomoneyfoupgradecharcter_popup, notenoughmoneypopup,
                             buygemsnomoney_popup, lockbar, buycharacterpopup}) {
    hidden->set_active(false);
  }
}

void Store::on_frame() {
  device().never_sleep();
  show_numbers();
  // The last part is the shop: it shows while isshop is set, and all the others show while it is
  // not.
  for (const auto& part : upgradepart) part->set_active(isshop == (&part == &upgradepart.back()));
  if (device().back_key_down) gotomenu();
  // Skipped when the cursor yields no fighter, so the display keeps the previous one until wrap
  // has corrected the cursor.
  if (const auto fighter = fighter_at_roster_index(playercounter)) row_step(*fighter);
  wrap(playercounter);
}

void Store::show_numbers() const {
  totalcoin->show(storingvalue::totalcoin);
  totalwhitestone->show(storingvalue::totalwhitestone);
  totalbluestone->show(storingvalue::totalbluestone);
  totalyellowstone->show(storingvalue::totalyelllowstone);

  // A price of 15000 reads x15000.
  const auto times = [](int price) { return 'x' + std::to_string(price); };
  upgradehealth_pricetext->text = times(upgradehealth_price);
  upgradeAttack_pricetext->text = times(upgradeattack_price);
  upgradedefence_pricetext->text = times(upgradedefence_price);
  buypoupcharacterpricetext->text = times(upgradecharacter_price);
  upgradecharacter_pricetext->show(upgradecharacter_price);
}

void Store::row_step(Fighter fighter) {
  const bool unlocked = storingvalue::is_unlocked(fighter);
  upgrade_healthbutton->enabled = unlocked;
  upgrade_Attackbutton->enabled = unlocked;
  upgrade_defencebutton->enabled = unlocked;
  // Buying and upgrading exclude each other: a locked fighter offers the purchase, an unlocked one
  // the upgrades.
  buycharacterbutton->set_active(!unlocked);

  const Prices& prices = prices_of(fighter);
  upgradehealth_price = prices.upgrade(Stat::health);
  upgradeattack_price = prices.upgrade(Stat::attack);
  upgradedefence_price = prices.upgrade(Stat::defence);
  // For an unlocked fighter without the flag, the field keeps the amount it had before.
  if (!unlocked || prices.unlock_always_quoted) upgradecharacter_price = prices.unlock;

  // Must come before the tests below, as it sets the bars whose fill they read.
  show_fighter(fighter);
  // A stat at the cap or above it loses its upgrade button, whether or not the fighter is
  // unlocked.
  attackupgradebutton->set_active(attackbar->fill() < upgrade_cap);
  healthupgradebutton->set_active(healthbar->fill() < upgrade_cap);
  defenceupgradebutton->set_active(defencebar->fill() < upgrade_cap);
}

}  // namespace gates
