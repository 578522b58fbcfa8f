#pragma once

#include <optional>
#include <vector>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/script.h"
#include "roster/fighter.h"

namespace gates {

class CameraShake;

// The opponent. It attacks by a timetable, is moved by its own animation states, and signals the
// end of the match. All of that happens in the physics step.
class EnemyAI : public Script {
 public:
  static inline bool canattack = false;
  // Seconds. It runs on from one fight to the next, and at 28 the opponent holds a block.
  static inline float counterforblockhold = 0;
  // Once guards of the punch sound and the camera shake.
  static inline int counterforhitsound = 0, counterforcamerashake = 0;
  // Once guards of its own hit effects, in "L_Abs_Hit", "blockHit" and "R_Shoulder_Hit".
  static inline int counterforprefab2 = 0, counterforprefab4 = 0, counterforprefab5 = 0;

  // Set by the template: its own hit effect and where that shows.
  const Template* hitprefab = nullptr;
  Ref<Object> mouthhitpositionenemy, chesthitpositionenemy;
  // Set by the template: the usual first effect of its attacks, the second, the alternative first.
  const Template* enemyAIattackprefab = nullptr;
  const Template* enemyAIattackprefab1 = nullptr;
  const Template* enemyAIattackprefab2 = nullptr;

  Ref<Animator> aianimcontrol;
  float aiAttacknumber = 0;  // the attack clock, in seconds

 protected:
  // A ring of routines that overwrites the attack clock. The game itself starts none of them.
  Routine waitattack1();
  Routine waitattack2();
  Routine waitattack3();
  Routine waitattack4();
  Routine waitattack5();

 private:
  // enemy_ai.cpp
  void on_start() override;
  void on_physics_step() override;
  void fighting_step();
  void schedule_step(Fighter self);
  void Enemyattack();
  void death_checks();
  static Routine wingame();
  Routine losegame();
  Routine pulse_clock(float value, Routine (EnemyAI::*next)());

  // enemy_reactions.cpp
  void react(Fighter self);
  void run_block_hold_clock(Fighter self);
  void attack_reactions(Fighter self);
  void hit_reactions();
  void give_ground(float distance);
  Routine playerhit1();
  Routine playerhit2();
  Routine playerhit3();
  Routine playerhit4();
  Routine hit_after(std::vector<float> waits, int reaction);

  // enemy_effects.cpp
  Routine attac1sound();
  void place_first_attack_effect();
  void own_hit_effects(Fighter self);

  [[nodiscard]] std::optional<Fighter> fighter() const {
    return identify(object().name(), Side::opponent);
  }

  Ref<AudioSource> enemypuncheffect;
  const Sound* enemupunch = nullptr;
  Ref<CameraShake> cam1;
  Ref<Animator> playeranimcontrol;
  Ref<Object> Player, hipoint1Player, hitpont2Player;

  // Once guards.
  int counterforreference = 0;  // the look-ups of the first fighting step
  int swithcounter = 0;         // one hit routine in each physics step
  int counterfprenemyattackprefab = 0, counterfprenemyattackprefab1 = 0;  // its attacks' effects
};

}  // namespace gates
