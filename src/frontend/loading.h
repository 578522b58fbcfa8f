#pragma once

#include "engine/script.h"

namespace gates {

// The loading screen before the fight.
class Loading : public Script {
  void on_start() override;
};

// The loading screen before the roster.
class Loading1 : public Script {
  void on_start() override;
};

// The loading screen before the store.
class Loading2 : public Script {
  void on_start() override;
};

}  // namespace gates
