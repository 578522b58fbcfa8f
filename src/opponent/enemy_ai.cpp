/*
 * Runs the opponent's side of a fight, one physics step at a time. Once the fight has started,
 * each step sets the attack bools from the attack clock, lets the current animation state move the
 * fighters and deal damage, and then advances the clock. Death flags are checked last and lead,
 * after a delay, to the win or loss flag. The flag canattack is raised at the top of a step and
 * lowered again once the clock has moved.
 */
#include "opponent/enemy_ai.h"

#include <utility>

#include "match/camera_shake.h"
#include "match/countdown.h"
#include "match/health.h"
#include "match/referee.h"
#include "opponent/attack_schedule.h"
#include "player/player_controller.h"

namespace gates {

void EnemyAI::on_start() {
  canattack = true;
  enemypuncheffect = object().add<AudioSource>();
  enemypuncheffect->volume = 0.4F;
  enemupunch = resources().find_sound("SFX/Sounds/aipunch");
  // These guards are static and outlive the object, so without this a new opponent would start
  // with the values of the last one.
  counterforcamerashake = counterforprefab2 = counterforprefab4 = counterforprefab5 = 0;
  hitpont2Player = scene().find("Hitpont2");
  hipoint1Player = scene().find("aihitpont1");
  aianimcontrol = object().get<Animator>();
  cam1 = scene().main_camera->get<CameraShake>();
}

void EnemyAI::on_physics_step() {
  if (aianimcontrol->in("idle")) counterforhitsound = 0;
  // The exchange closes the guard as it reads it, so the sound routine starts once and not again
  // until the opponent has been idle.
  if (aianimcontrol->tagged("attack") && std::exchange(counterforhitsound, 1) == 0) {
    start(attac1sound());
  }
  if (StartTimer::fightStart) fighting_step();
}

void EnemyAI::fighting_step() {
  // In "Die" the flag keeps its value, so the false written by death_checks stands.
  if (!aianimcontrol->in("Die")) canattack = !Gamemanager::iswin;
  if (aianimcontrol->in("idle")) {
    counterfprenemyattackprefab = counterfprenemyattackprefab1 = 0;
    PlayerController::counterforhiteffect1 = 0;
  }
  // Both schedule_step and react use these references, so the look-up has to come first.
  if (counterforreference == 0) {
    Player = scene().find_tagged("Player");
    playeranimcontrol = Player->get<Animator>();
    counterforreference = 1;
  }

  // An object whose name is not a known opponent gets no timetable and no reactions, but the death
  // checks still run.
  const auto self = fighter();
  if (self) schedule_step(*self);
  if (self && !AiHealth::isenemydied) {
    react(*self);
    PlayerController::isblockhit = aianimcontrol->tagged("attack");
    if (canattack) {
      // Cleared only after react has run, so the next step may start one hit routine again. Once
      // canattack stays false, the guard stays closed after one more hit.
      swithcounter = 0;
      Enemyattack();
    }
  }
  death_checks();
}

void EnemyAI::schedule_step(Fighter self) {
  const auto player = identify(Player->name(), Side::player);
  if (!player) return;
  const AttackSchedule& schedule = attack_schedule(self, *player);
  // The restart comes before the windows are read: with a threshold of 7, a clock of 7.01 becomes
  // 0 and falls in a window that opens at 0.
  if (aiAttacknumber >= schedule.reset_threshold) aiAttacknumber = 0;
  if (AiHealth::isenemydied || !canattack) return;

  // While the player is not open, all four bools are written false. The clock still runs, so
  // windows pass unused.
  const bool player_is_open =
      PlayerController::isplayeridle && !PlayerController::isplayerattacking;
  for (std::size_t index = 0; index < attack_parameters.size(); ++index) {
    aianimcontrol->set_bool(attack_parameters[index],
                            player_is_open && schedule.windows[index].contains(aiAttacknumber));
  }
}

void EnemyAI::Enemyattack() {
  aiAttacknumber += clock().frame_time();
  canattack = false;
}

// Each step with a death flag set starts its routine again; the repeats only write the same value.
void EnemyAI::death_checks() {
  if (AiHealth::isenemydied) {
    canattack = false;
    aianimcontrol->set_bool("die", true);
    start(wingame());
  }
  if (PlayerHealth::isplayerdied) {
    aianimcontrol->set_bool("finalidle", true);
    start(losegame());
  } else {
    // Written in each step with the player alive, so a losegame that finishes late is undone by
    // the next step.
    Gamemanager::islose = false;
  }
}

Routine EnemyAI::wingame() {
  co_await seconds(1.5F);
  Gamemanager::iswin = true;
}

Routine EnemyAI::losegame() {
  co_await seconds(1.5F);
  log().debug("it is still calling");
  Gamemanager::islose = true;
}

Routine EnemyAI::waitattack1() {
  co_await seconds(0.2F);
  aiAttacknumber = 1;
  canattack = false;
  start(waitattack2());
}

Routine EnemyAI::waitattack2() { return pulse_clock(2, &EnemyAI::waitattack3); }
Routine EnemyAI::waitattack3() { return pulse_clock(3, &EnemyAI::waitattack4); }
Routine EnemyAI::waitattack4() { return pulse_clock(4, &EnemyAI::waitattack5); }

Routine EnemyAI::waitattack5() {
  co_await seconds(1);
  aiAttacknumber = 0;
  canattack = false;
  start(waitattack1());
}

Routine EnemyAI::pulse_clock(float value, Routine (EnemyAI::*next)()) {
  co_await seconds(0.6F);
  aiAttacknumber = value;
  canattack = false;
  co_await seconds(0.02F);
  aiAttacknumber = 0;
  start((this->*next)());
}

}  // namespace gates
