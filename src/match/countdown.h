#pragma once

#include <array>

#include "engine/script.h"

namespace gates {

// Shows Ready and Fight for a second each, and from then on holds the fight gate open.
class StartTimer : public Script {
 public:
  static inline int startTimer = 1;  // 1 for Ready, 0 for Fight, below 0 afterwards
  static inline bool fightStart = false;
  static inline bool wait = false;

 private:
  void on_create() override;
  void on_gui(Gui& gui) override;
  static Routine Timer();

  std::array<const Sprite*, 2> startTimerTexture{};
};

}  // namespace gates
