// The timed routines of the player's fighter: damage, the blocked hit, effects and sound.

#include "match/health.h"
#include "match/hit_effect.h"
#include "match/progress_store.h"
#include "player/hit_damage.h"
#include "player/player_controller.h"

namespace gates {
namespace {

using enum Fighter;

enum class Effect { none, usual, alternative };

// Reads the state at the moment of the call. A belly attack, or any state other than the three
// tested, gives the usual effect.
Effect first_effect(Fighter self, const Animator& machine) {
  const bool mouth = machine.in("Mouth_Attack");
  const bool chest = machine.in("Chest_attack");
  const bool left_abs = machine.in("L_Abs_Attack");
  if ((self == Ninjuto && left_abs) || (self == Kayta && chest)) return Effect::none;
  const bool alternative =
      (mouth && is_one_of(self, Orc, OrcGreen, Mahishasur, Durja, Aghori, Ninjuto)) ||
      (chest && is_one_of(self, Orc, OrcGreen, Mahishasur, Aghori, Om, Jaya, Sakti)) ||
      (left_abs && is_one_of(self, Orc, OrcGreen, Mahishasur, Durja));
  return alternative ? Effect::alternative : Effect::usual;
}

}  // namespace

Routine PlayerController::Aihitwaitbelly() { return hit_after({0.1F, one_frame, 0.05F}, 7); }
Routine PlayerController::Aihitwaitmouth() { return hit_after({0.15F, one_frame, 0.05F}, 2); }
Routine PlayerController::Aihitwaitchest() { return hit_after({0.1F, 0.05F}, 4); }

// `waits` is taken by value because the coroutine outlives the caller's temporary list; a
// reference would dangle after the first wait. The reaction plays even when a name isn't
// identified, but damage needs both fighters.
Routine PlayerController::hit_after(std::vector<float> waits, int reaction) {
  for (const float wait : waits) co_await seconds(wait);
  aianimcontrol->set_int("hitpara", reaction);
  const auto self = fighter();
  const auto opponent = identify(enemy->name(), Side::opponent);
  if (self && opponent) {
    AiHealth::AiHealthnum -= hit_damage(*self, *opponent, storingvalue::stat(*self, Stat::attack));
  }
  co_await seconds(0.01F);
  aianimcontrol->set_int("hitpara", 0);
}

// Runs once for each press, through `switchcounter`, and needs only the player's fighter to be
// identified, as the opponent doesn't affect the amount.
Routine PlayerController::LAbsattack() {
  co_await seconds(0.1F);
  aianimcontrol->set_int("hitpara", 6);
  if (const auto self = fighter()) {
    AiHealth::AiHealthnum -= left_abs_damage(*self, storingvalue::stat(*self, Stat::attack));
  }
  co_await seconds(0.01F);
  aianimcontrol->set_int("hitpara", 0);
}

Routine PlayerController::Aiblockhit() {
  co_await seconds(0.15F);
  aianimcontrol->set_bool("blockholdhit", true);
  co_await seconds(one_frame);
  aianimcontrol->set_bool("blockholdhit", false);
}

// The waits add up: the first effect comes after 0.13 s, the second after 0.16 s and the sound
// after 0.26 s. The guards skip effects, never the sound.
Routine PlayerController::attac1sound() {
  co_await seconds(0.13F);
  if (counterforhiteffect == 0) place_first_effect();
  co_await seconds(0.03F);
  if (counterforhiteffect1 == 0) {
    place_hit_effect(enemyhitprefab1, *enemy, *enemyhitpoint2);
    counterforhiteffect1 = 1;
  }
  co_await seconds(0.1F);
  puncheffect->play_once(punch1);
}

void PlayerController::place_first_effect() {
  const auto self = fighter();
  // These four get no first effect, and leave its guard at 0. The second effect doesn't depend on
  // this.
  if (!self || is_one_of(*self, Guepadra, Ina, Jitantak, Akahime)) return;
  const Effect effect = first_effect(*self, *animcontrolanimator);
  if (effect != Effect::none) {
    place_hit_effect(effect == Effect::usual ? enemyhitprefab : enemyhitprefab2, *enemy,
                     *enemyhitpoint1);
  }
  // Set for `Effect::none` too, so a later call can't place an effect for the same attack.
  counterforhiteffect = 1;
}

}  // namespace gates
