#pragma once

#include "match/referee.h"

namespace gates {

// The panels of pause, victory and defeat, hidden at first, and set into the referee.
void add_fight_panels(Scene& scene, Gamemanager& referee);

}  // namespace gates
