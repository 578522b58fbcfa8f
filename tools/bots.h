#pragma once

#include <deque>

#include "driver.h"

namespace gates {

// Simple players that use only the buttons. They are the yardstick of the game's balance.
class Bot {
 public:
  enum class Kind {
    idle,    // never presses
    masher,  // presses attack 1 five times a second
    guard,   // blocks while it sees a wind-up or an attack, a quarter second late, and else mashes
  };

  struct Outcome {
    bool won = false;
    bool lost = false;
    float seconds = 0;  // on the fight clock
  };

  Bot(Driver& driver, Kind kind, std::string_view attack = "AttackPlayer1")
      : driver_(driver), kind_(kind), attack_(attack) {}

  // Presses whatever it would press now, and runs one frame.
  void play_frame();
  // Plays the present fight until its result, or for two minutes.
  Outcome play_out();

 private:
  [[nodiscard]] bool controls_are_up() const;

  Driver& driver_;
  Kind kind_;
  std::string_view attack_;
  std::deque<bool> threats_;  // what the opponent has been doing, oldest first
  bool blocking_ = false;
  int frame_ = 0;
};

}  // namespace gates
