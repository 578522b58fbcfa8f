#pragma once

#include "engine/script.h"

namespace gates {

class PlayerController;

// The handlers of the two attack buttons and the block button.
class PlayercontrolfromUI : public Script {
 public:
  [[nodiscard]] std::span<const Handler> handlers() const override;
  void AttackPlayer1();
  void AttackPlayer2();
  void BlockPlayer();
  void notblockPlayer();

 private:
  void on_start() override;
  void begin_attack();
  static Routine chnagetpgain_counterforhiteffect();

  Ref<PlayerController> player;
};

}  // namespace gates
