#pragma once

#include "frontend/fighter_display.h"

namespace gates {

// The roster screen. The fighter under its cursor, locked or not, is the chosen one.
class characterselection : public Script, public FighterDisplay {
 public:
  static inline int playercounter = 0;    // the cursor, a roster index
  static inline int playercharcater = 0;  // the chosen roster index; 0 until there is one

  // There is a chosen fighter, and it is unlocked.
  static bool chosen_fighter_can_fight();

  [[nodiscard]] std::span<const Handler> handlers() const override;
  void nextcharacter() { ++playercounter; }
  void previouscharacter() { --playercounter; }
  void gotomenu() { scenes().load("Menu"); }
  void gotolevelselection();
  void gotostore() { scenes().load("LoadingStore"); }

 private:
  void on_start() override;
  void on_frame() override;

  bool play_pressed_ = false;
};

}  // namespace gates
