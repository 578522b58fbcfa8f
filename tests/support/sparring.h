#pragma once

#include "opponent/enemy_ai.h"
#include "support/game.h"

namespace gates {

// A fight in which the test decides when the opponent attacks.
class Sparring : public Game {
 protected:
  // With the opponent idle, and in a gap of its schedule.
  void spar(int roster_index, int level) {
    driver().fight(roster_index, level);
    step();
    hold_back();
    step(125);
  }

  EnemyAI& enemy() { return *driver().opponent().get<EnemyAI>(); }
  void hold_back() { enemy().aiAttacknumber = -1000; }

  // Up to the first frame of the attack state that the attack clock `at` asks for.
  void provoke(float at) {
    enemy().aiAttacknumber = at;
    ASSERT_TRUE(step_until([&] { return opponent().tagged("attack"); }, 120));
    hold_back();
  }

  void strike(int button) {
    driver().tap(button == 1 ? "AttackPlayer1" : "AttackPlayer2");
    step();
  }

  // The names of the effects that appear on a fighter within that many frames.
  std::vector<std::string> effects_on(const Object& fighter, int frames) {
    std::vector<std::string> seen;
    for (; frames > 0; --frames, step()) {
      for (const Object* child : fighter.children()) {
        const std::string name = child->name().substr(0, child->name().find("(Clone)"));
        if (name != child->name() && std::ranges::count(seen, name) == 0) seen.push_back(name);
      }
    }
    return seen;
  }
};

}  // namespace gates
