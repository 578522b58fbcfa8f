#pragma once

#include <array>
#include <optional>

#include "frontend/fighter_display.h"

namespace gates {

enum class Currency;

// The store: fighters and their upgrades on one tab, stones on the other.
class Store : public Script, public FighterDisplay {
 public:
  static constexpr int buywhitegems_price = 2000;
  static constexpr int buybluegems_price = 3000;
  static constexpr int buyyellowgems_price = 5000;

  static inline int playercounter = 0;  // the cursor, a roster index

  // Set by the scene.
  std::array<Ref<Object>, 5> upgradepart;  // four parts of the upgrade tab, then the shop tab
  Ref<Label> totalcoin, totalwhitestone, totalbluestone, totalyellowstone;
  Ref<Label> upgradehealth_pricetext, upgradeAttack_pricetext, upgradedefence_pricetext;
  Ref<Label> upgradecharacter_pricetext, buypoupcharacterpricetext;
  Ref<Button> upgrade_healthbutton, upgrade_Attackbutton, upgrade_defencebutton;
  Ref<Object> healthupgradebutton, attackupgradebutton, defenceupgradebutton;
  Ref<Object> buycharacterbutton, buycharacterpopup;
  Ref<Object> notenoughmoneypopup, nomoneyfoupgradecharcter_popup, buygemsnomoney_popup;

  [[nodiscard]] std::span<const Handler> handlers() const override;

  // store.cpp
  void nextcharacter() { ++playercounter; }
  void previouscharacter() { --playercounter; }
  void gotomenu() { scenes().load("Menu"); }
  void gotolevelselection();
  void gotoshop() { isshop = true; }
  void gotoUpgrade() { isshop = false; }

  // store_purchases.cpp
  void upgradecharacterBUY();
  void confirmcharacterBUY();
  void upgradehealth() { buy_upgrade(Stat::health); }
  void upgrade_attack() { buy_upgrade(Stat::attack); }
  void upgrade_defence() { buy_upgrade(Stat::defence); }
  void buywhitegems();
  void buybluegems();
  void buyyellowgems();
  void cancelcharacterBUY() { buycharacterpopup->set_active(false); }
  void okayclicktodeactivepopup() { notenoughmoneypopup->set_active(false); }
  void okayclicktodeactivepopup1() { nomoneyfoupgradecharcter_popup->set_active(false); }
  void okayclick3() { buygemsnomoney_popup->set_active(false); }

 private:
  static constexpr float upgrade_cap = 0.99F;

  void on_start() override;
  void on_frame() override;
  // The frame step leaves the price texts a frame behind the cursor, which is not to be seen.
  void on_draw() override { show_numbers(); }
  void show_numbers() const;
  void row_step(Fighter fighter);

  [[nodiscard]] std::optional<Fighter> locked_fighter() const;
  void buy_upgrade(Stat stat);
  void buy_stone(Currency stone, int price);
  bool pay(int price, const Ref<Object>& refusal);

  bool isshop = false;
  // What the price texts show. Purchases go by the price table.
  int upgradehealth_price = 0, upgradeattack_price = 0, upgradedefence_price = 0;
  int upgradecharacter_price = 0;
};

}  // namespace gates
