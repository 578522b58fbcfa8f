#pragma once

#include <optional>
#include <vector>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/script.h"
#include "roster/fighter.h"

namespace gates {

// The player's fighter: stands before the opponent, turns button requests into animation
// parameters, and deals damage for as long as an attack state plays.
class PlayerController : public Script {
 public:
  // Requests of the fight buttons.
  static inline bool isAttack1 = false, isAttack2 = false, isplayerblock = false;
  // Published for the opponent in every frame.
  static inline bool isplayerattacking = false, isplayeridle = false, playerblockhold = false;
  // Set by the opponent while it attacks.
  static inline bool isblockhit = false;
  // The attack chosen in this frame.
  static inline bool ismouthattack = false, isabsattack = false;
  static inline bool ischestattack = false, isbellyattack = false;
  // Once guards of the punch sound and of the first and second hit effects.
  static inline int counterforhitsound = 0, counterforhiteffect = 0, counterforhiteffect1 = 0;

  // Set by the template: the usual first hit effect, the second, and the alternative first.
  const Template* enemyhitprefab = nullptr;
  const Template* enemyhitprefab1 = nullptr;
  const Template* enemyhitprefab2 = nullptr;

  Ref<Animator> animcontrolanimator, aianimcontrol;
  int switchcounter = 0;  // once guard: one left-abs hit for each press

  // The opponent attacks only a fighter who is idle, which most are even in their own attacks.
  static bool is_idle_in_attacks(Fighter fighter);

 private:
  // player_controller.cpp
  void on_start() override;
  void on_frame() override;
  void follow_own_state();
  void place(Fighter self);
  void idle_test(Fighter self);
  void start_hits();
  void force_block();
  void block_input_step();
  void attack_input_step();
  void one_shot_step(Fighter self);

  // player_hits.cpp
  Routine Aihitwaitbelly();
  Routine Aihitwaitmouth();
  Routine Aihitwaitchest();
  Routine LAbsattack();
  Routine Aiblockhit();
  Routine attac1sound();
  Routine hit_after(std::vector<float> waits, int reaction);
  void place_first_effect();

  [[nodiscard]] std::optional<Fighter> fighter() const {
    return identify(object().name(), Side::player);
  }

  Ref<AudioSource> puncheffect;
  const Sound* punch1 = nullptr;
  Ref<Object> enemy, enemyhitpoint1, enemyhitpoint2;
  int counter = 0;            // once guard of the first frame's look-ups
  int aiblockhitcounter = 0;  // once guard of the blocked hit
  bool rangechange = false;   // flips with every press, so that each button has two attacks
};

}  // namespace gates
