// What the opponent's animation states do: pushes, lunges, the camera shake, and damage.

#include <array>
#include <utility>

#include "match/camera_shake.h"
#include "match/health.h"
#include "match/progress_store.h"
#include "opponent/enemy_ai.h"
#include "opponent/player_damage.h"
#include "player/player_controller.h"

namespace gates {
namespace {

// The ends of the arena, for the opponent's x and the player's.
constexpr float right_limit = 33;
constexpr float left_limit = -33.33F;

// Distances for each physics step.
constexpr float block_push = 0.03F;
// Applied in every step that the hit state lasts, so 10 steps move the opponent by 0.4.
constexpr float knockback = 0.04F;
constexpr float lunge = 0.04F;
constexpr float short_lunge = 0.03F;

}  // namespace

// Called once per fighting step while the opponent lives. An animation state thus acts for as long
// as it lasts, and its pushes and damage add up step by step.
void EnemyAI::react(Fighter self) {
  run_block_hold_clock(self);
  own_hit_effects(self);
  if (aianimcontrol->in("blockHit") || aianimcontrol->in("block")) give_ground(block_push);
  attack_reactions(self);
  hit_reactions();
}

// Only Ninjuto's clock gets as far as 28, so only he ever blocks.
void EnemyAI::run_block_hold_clock(Fighter self) {
  const float period = self == Fighter::Ninjuto ? 30 : 20;
  counterforblockhold += clock().frame_time();
  // The clock is shared by all opponents: one left at 25 by Ninjuto exceeds the 20 of the next
  // fighter and restarts at 0.
  if (counterforblockhold > period) counterforblockhold = 0;
  // The bool is cleared below 28 for Ninjuto and below 18 for the others. Above that it is left
  // alone, not set.
  if (counterforblockhold < period - 2) aianimcontrol->set_bool("blockhold", false);
}

void EnemyAI::attack_reactions(Fighter self) {
  struct Attack {
    std::string_view state;
    Routine (EnemyAI::*hit)();
    bool from_the_shoulder;
  };
  static constexpr std::array<Attack, 4> attacks{{
      {"L_shoulderattack", &EnemyAI::playerhit1, true},
      {"R_shoulderattack", &EnemyAI::playerhit2, true},
      {"chestAttack", &EnemyAI::playerhit3, false},
      {"MouthAttack", &EnemyAI::playerhit4, false},
  }};
  for (const Attack& attack : attacks) {
    if (!aianimcontrol->in(attack.state)) continue;
    // The opponent lunges towards lower x, but the player's x is tested: once the player is beyond
    // the left end, the opponent stops advancing.
    if (Player->local_position.x >= left_limit) {
      const bool short_step = self == Fighter::Durja && attack.from_the_shoulder;
      object().local_position.x -= short_step ? short_lunge : lunge;
    }
    // The guard allows one hit routine per step. Since fighting_step opens it again, a long attack
    // starts many routines, each with its own small damage.
    if (std::exchange(swithcounter, 1) == 0) start((this->*attack.hit)());
  }
}

void EnemyAI::hit_reactions() {
  const Animator& own = *aianimcontrol;
  if (own.in("BellyHit") || own.in("Mouth_Hit") || own.in("Chest_Hit") ||
      own.in("R_Shoulder_Hit")) {
    // Closing the guard here means that an "L_Shoulder_Hit" following one of these states does not
    // shake the camera while the guard stays closed.
    counterforcamerashake = 1;
    give_ground(knockback);
  } else if (own.in("L_Abs_Hit")) {
    give_ground(knockback);
  } else if (own.in("L_Shoulder_Hit") && counterforcamerashake == 0) {
    cam1->shake = 0.005F;
    counterforcamerashake = 1;
  }
}

void EnemyAI::give_ground(float distance) {
  float& x = object().local_position.x;
  // The limit is tested before the move, so x can end up to one step beyond it, such as 33.04 from
  // 33.
  if (x <= right_limit) x += distance;
}

Routine EnemyAI::playerhit1() { return hit_after({0.2F}, 5); }
Routine EnemyAI::playerhit2() { return hit_after({0.1F, one_frame, 0.1F}, 4); }
Routine EnemyAI::playerhit3() { return hit_after({0.1F, one_frame, 0.1F}, 7); }
Routine EnemyAI::playerhit4() { return hit_after({0.1F, one_frame, 0.1F}, 1); }

// The waits are taken by value because the routine outlives the call: its frame keeps a copy after
// the caller's temporary list is gone.
Routine EnemyAI::hit_after(std::vector<float> waits, int reaction) {
  for (const float wait : waits) co_await seconds(wait);
  playeranimcontrol->set_int("playerhitpara", reaction);
  // Blocking is read after the waits, so a block raised while the blow is on its way still counts.
  if (PlayerController::playerblockhold) {
    PlayerHealth::PlayerHealthnum -= blocked_damage;
  } else if (const auto player = identify(Player->name(), Side::player)) {
    PlayerHealth::PlayerHealthnum -=
        player_damage(*player, storingvalue::stat(*player, Stat::health));
  }
  // The reaction number has to stand for a moment before it returns to 0, or the animator would
  // have no chance to see it.
  co_await seconds(0.0001F);
  playeranimcontrol->set_int("playerhitpara", 0);
}

}  // namespace gates
