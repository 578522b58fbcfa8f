// Several fingers can buy, or move the cursor, within one frame. So a purchase trusts neither the
// screen's price fields nor the progress store's mirrors, which both lag by a frame.

#include <limits>
#include <optional>

#include "frontend/prices.h"
#include "frontend/store.h"
#include "match/progress_store.h"

namespace gates {

// Only asks: the charge waits for confirmcharacterBUY.
void Store::upgradecharacterBUY() {
  const auto fighter = locked_fighter();
  if (!fighter) return;
  const bool affordable = storingvalue::totalcoin >= prices_of(*fighter).unlock;
  buycharacterpopup->set_active(affordable);
  if (!affordable) notenoughmoneypopup->set_active(true);
}

void Store::confirmcharacterBUY() {
  buycharacterpopup->set_active(false);
  // The cursor may have moved since the popup opened, so price and unlock both go by the fighter
  // looked up now.
  const auto fighter = locked_fighter();
  if (fighter && pay(prices_of(*fighter).unlock, notenoughmoneypopup)) {
    storingvalue::unlock(preferences(), *fighter);
  }
}

void Store::buywhitegems() { buy_stone(Currency::white_stones, buywhitegems_price); }
void Store::buybluegems() { buy_stone(Currency::blue_stones, buybluegems_price); }
void Store::buyyellowgems() { buy_stone(Currency::yellow_stones, buyyellowgems_price); }

// Empty when the cursor is on no fighter as well as when the fighter is already unlocked, so a
// caller that needs the difference looks the fighter up itself.
std::optional<Fighter> Store::locked_fighter() const {
  const auto fighter = fighter_at_roster_index(playercounter);
  if (fighter && storingvalue::is_unlocked_in(preferences(), *fighter)) return {};
  return fighter;
}

void Store::buy_upgrade(Stat stat) {
  const auto fighter = fighter_at_roster_index(playercounter);
  if (!fighter || locked_fighter()) return;
  const auto key = storingvalue::key_of(*fighter, stat);
  const float value = preferences().get_float(key);
  // The cap is tested before paying, so a full stat costs nothing. A stat of 0.9 may still rise to
  // about 1.0, and 0.99 then stops it despite float rounding.
  if (value < upgrade_cap &&
      pay(prices_of(*fighter).upgrade(stat), nomoneyfoupgradecharcter_popup)) {
    preferences().set_float(key, value + 0.1F);
  }
}

void Store::buy_stone(Currency stone, int price) {
  const auto key = storingvalue::key_of(stone);
  const int held = preferences().get_int(key);
  // Testing for the largest int first keeps held + 1 from overflowing and coins from being spent
  // on it.
  if (held < std::numeric_limits<int>::max() && pay(price, buygemsnomoney_popup)) {
    preferences().set_int(key, held + 1);
  }
}

bool Store::pay(int price, const Ref<Object>& refusal) {
  if (storingvalue::totalcoin < price) {
    refusal->set_active(true);
    return false;
  }
  // The mirror is lowered together with the preference, so a second purchase in the same frame
  // meets the reduced balance.
  storingvalue::totalcoin -= price;
  preferences().set_int(storingvalue::key_of(Currency::coins), storingvalue::totalcoin);
  return true;
}

}  // namespace gates
