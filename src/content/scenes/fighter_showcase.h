#pragma once

#include <array>

#include "content/scenes/widgets.h"
#include "frontend/fighter_display.h"

namespace gates {

// What the roster screen and the store have in common: a fighter on a plinth between two arrows,
// and on the right a panel with its name and stats.
struct FighterShowcase {
  static constexpr float panel_width = 480;

  Object& stage;     // the plinth and the models
  Object& controls;  // the part of the screen that they stand in
  Object& panel;
  std::array<Ref<Object>, 3> stat_rows;  // by `Stat`

  // Sets all of `display`. The stat bars leave `beside_bars` free on their right.
  static FighterShowcase add(Object& screen, Script& script, FighterDisplay& display,
                             float beside_bars);
};

}  // namespace gates
