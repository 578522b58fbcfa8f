#pragma once

#include "engine/script.h"

namespace gates {

// Spawns the chosen opponent and then the chosen player's fighter.
class characterloading : public Script {
  void on_enable() override;
};

}  // namespace gates
