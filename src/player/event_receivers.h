#pragma once

#include "engine/animator.h"
#include "engine/script.h"

namespace gates {

class PlayerController;

// Receives Mitra's animation events, none of which has an effect.
class Mitra_AnimationControl : public Script {
 public:
  [[nodiscard]] std::span<const Handler> handlers() const override;
};

// Receives Ninjuto's animation events. Those of idling, blocking and attacking set "animpara".
class Ninjuto_AnimationControl : public Script {
 public:
  [[nodiscard]] std::span<const Handler> handlers() const override;

 private:
  void on_start() override { animcontrol = object().get<Animator>(); }

  template <int value>
  static void set_animpara(Script& script) {
    static_cast<Ninjuto_AnimationControl&>(script).animcontrol->set_int("animpara", value);
  }

  Ref<Animator> animcontrol;
};

// Holds the controller of the player's fighter.
class Loadplayerscript : public Script {
 public:
  Ref<PlayerController> playerscript;
  Ref<Object> enemyscript;

 private:
  void on_start() override;
};

}  // namespace gates
