/*
 * Runs the player's fighter once a frame. It reads the animator's current state, publishes what
 * the opponent needs to know, and puts the fighter in place. Then the opponent's block-hold clock
 * decides whether an attack state starts damage routines or meets a forced block. Button requests
 * are turned into animator parameters last, so an attack chosen in this frame shows up as a state
 * only in a later pass. Requests and several guards are static and shared with code outside the
 * object.
 */
#include "player/player_controller.h"

#include <array>
#include <utility>

#include "match/health.h"
#include "opponent/enemy_ai.h"
#include "player/placement.h"

namespace gates {
namespace {

using enum Fighter;

// From here on the opponent's block-hold clock, in seconds, the opponent blocks.
constexpr float forced_block_from = 28;

}  // namespace

bool PlayerController::is_idle_in_attacks(Fighter fighter) {
  return !is_one_of(fighter, Kayta, Orc, OrcGreen, Durja);
}

// Statics outlive the object, so without these resets a new fight would begin with requests and
// guards left from the last one. The object tagged "enemy" has to exist by now.
void PlayerController::on_start() {
  puncheffect = object().add<AudioSource>();
  punch1 = resources().find_sound("SFX/Sounds/Strong_Punch");
  counterforhitsound = counterforhiteffect = counterforhiteffect1 = 0;
  isAttack1 = isAttack2 = isplayerblock = isblockhit = false;
  isplayerattacking = isplayeridle = playerblockhold = false;
  ischestattack = isbellyattack = ismouthattack = false;
  animcontrolanimator = object().get<Animator>();
  aianimcontrol = scene().find_tagged("enemy")->get<Animator>();
}

void PlayerController::on_frame() {
  device().never_sleep();
  if (clock().stands_still()) return;
  follow_own_state();
  if (counter == 0) {
    enemy = scene().find_tagged("enemy");
    enemyhitpoint1 = scene().find("hitpoint");
    enemyhitpoint2 = scene().find("aihitpont2");
    counter = 1;
  }
  // Must come before `one_shot_step`, which clears both requests; after it, this would miss the
  // press.
  isplayerattacking = isAttack1 || isAttack2;

  if (const auto self = fighter()) {
    place(*self);
    idle_test(*self);
    if (EnemyAI::counterforblockhold < forced_block_from) {
      start_hits();
    } else {
      force_block();
    }
    block_input_step();
    attack_input_step();
    one_shot_step(*self);
  }
  if (PlayerHealth::isplayerdied) animcontrolanimator->set_bool("die", true);
}

void PlayerController::follow_own_state() {
  const Animator& own = *animcontrolanimator;
  playerblockhold = own.in("block") || own.in("blockHit");
  if (own.in("idle")) counterforhiteffect = 0;
  // `exchange` gives the old value, so only the first frame of an attack starts the sound; the
  // "Idle" state arms it again.
  if (own.tagged("playerattack") && std::exchange(counterforhitsound, 1) == 0) start(attac1sound());
  if (own.in("Idle")) counterforhitsound = 0;
}

void PlayerController::place(Fighter self) {
  if (const auto opponent = identify(enemy->name(), Side::opponent)) {
    object().local_position = placement(self, *opponent, enemy->local_position.x);
  }
}

void PlayerController::idle_test(Fighter self) {
  const Animator& own = *animcontrolanimator;
  const bool attacking =
      is_idle_in_attacks(self) ? own.tagged("playerattack") : own.in("playerattack");
  isplayeridle = own.in("Idle") || own.in("block") || attacking;
  if (isplayeridle) aiblockhitcounter = 0;
  // Only an idle Durja leaves `canattack` as it was.
  if (!isplayeridle || self != Durja) EnemyAI::canattack = true;
}

// Belly, mouth and chest have no guard: a state that plays for 10 frames starts 10 overlapping
// routines, each dealing its own damage.
void PlayerController::start_hits() {
  const auto start_hit = [this](Routine hit) {
    EnemyAI::counterforcamerashake = 0;
    EnemyAI::canattack = true;
    start(std::move(hit));
  };
  const Animator& own = *animcontrolanimator;
  if (own.in("Belly_Attack")) start_hit(Aihitwaitbelly());
  if (own.in("Mouth_Attack")) start_hit(Aihitwaitmouth());
  if (own.in("Chest_attack")) start_hit(Aihitwaitchest());
  if (own.in("L_Abs_Attack")) {
    EnemyAI::canattack = true;
    if (std::exchange(switchcounter, 1) == 0) {
      // Lasts one frame, since `place` sets the position anew in the next.
      object().local_position.x += 0.05F;
      start(LAbsattack());
    }
  }
}

// Takes the place of `start_hits`, so no new damage starts here, though routines already waiting
// still deal theirs.
void PlayerController::force_block() {
  aianimcontrol->set_bool("blockhold", true);
  const Animator& own = *animcontrolanimator;
  if (own.in("Chest_attack") || own.in("Belly_Attack") || own.in("Mouth_Attack") ||
      own.in("L_Abs_Attack")) {
    if (std::exchange(aiblockhitcounter, 1) == 0) start(Aiblockhit());
  } else {
    aianimcontrol->set_bool("blockholdhit", false);
  }
}

void PlayerController::block_input_step() {
  animcontrolanimator->set_int("animpara", isplayerblock ? 1 : 0);
  if (isplayerblock) animcontrolanimator->set_bool("blockhit", std::exchange(isblockhit, false));
}

void PlayerController::attack_input_step() {
  // Both buttons share `rangechange`. From false, attack 2 gives the mouth attack, and attack 1
  // pressed next gives the belly attack.
  const auto choose = [this](bool& first, bool& second) {
    (rangechange ? second : first) = true;
    rangechange = !rangechange;
  };
  if (isAttack2) choose(ismouthattack, isabsattack);
  if (isAttack1) choose(ischestattack, isbellyattack);
}

void PlayerController::one_shot_step(Fighter self) {
  struct Shot {
    bool& chosen;
    bool& request;
    std::string_view parameter;
    std::string_view reversed_parameter;
  };
  // The references bind to static members, so one array can serve every instance. Each column
  // names each parameter once, so no row overwrites another's value.
  static const std::array<Shot, 4> shots{{
      {ismouthattack, isAttack2, "mouthattack", "bellyattack"},
      {isabsattack, isAttack2, "L_absattack", "chestattack"},
      {ischestattack, isAttack1, "chestattack", "L_absattack"},
      {isbellyattack, isAttack1, "bellyattack", "mouthattack"},
  }};
  const bool reversed = is_one_of(self, Jitantak, kumbhakarna, Mahishasur, Om);
  for (const Shot& shot : shots) {
    animcontrolanimator->set_bool(reversed ? shot.reversed_parameter : shot.parameter, shot.chosen);
    // Clearing both flags keeps the parameter true for a single frame; the next pass sets it to
    // false.
    if (shot.chosen) shot.chosen = shot.request = false;
  }
}

}  // namespace gates
