#pragma once

#include "engine/script.h"

namespace gates {

// Removes a hit effect 0.1 s after its first frame.
class DestoryHIt : public Script {
  void on_frame() override { scene().destroy(object(), 0.1F); }
};

// Removes a hit effect 0.2 s after its first frame.
class destroyeffect : public Script {
  void on_frame() override { scene().destroy(object(), 0.2F); }
};

// Keeps its widget at a fixed fraction of the screen. A divisor of 0 leaves that side as it is.
class positionresetacoinpont : public Script {
 public:
  float widthdevide = 0;
  float heightDevide = 0;

 private:
  void on_frame() override;
};

// Lifts its object's own copy of its mesh by one unit a second.
class NewBehaviourScript : public Script {
  void on_frame() override;
};

// Scene content may name these three. They do nothing.
class Enemycharacterfaceload : public Script {};
class loadcharcatername : public Script {};
class playerCharacterfaceload : public Script {};

}  // namespace gates
