// The opponent's hit effects, on the player's fighter and on itself, and its punch sound.

#include "match/hit_effect.h"
#include "opponent/enemy_ai.h"

namespace gates {
namespace {

using enum Fighter;

// Pairs an animation state with the fighters that use the other effect in it. "Mouth_Attack" and
// "MouthAttack" are separate states: Mahishasur qualifies only in the second, Orc only in the
// first.
bool takes_alternative_effect(Fighter self, const Animator& own) {
  return (own.in("Mouth_Attack") && is_one_of(self, Orc, OrcGreen, Durja)) ||
         (own.in("R_shoulderattack") && is_one_of(self, Orc, OrcGreen, Aghori)) ||
         (own.in("L_shoulderattack") &&
          is_one_of(self, Orc, OrcGreen, Durja, Jitantak, Mahishasur)) ||
         (own.in("chestAttack") && is_one_of(self, Kayta, Om, Jaya, Sakti, Jitantak, Mahishasur)) ||
         (own.in("MouthAttack") && is_one_of(self, Mahishasur, Ninjuto));
}

// Each of the three states that can show an effect re-arms the guards of the other two.
void rearm_own_effects(Fighter self, const Animator& own) {
  const bool belly_or_mouth = own.in("BellyHit") || own.in("Mouth_Hit");
  const bool chest = own.in("Chest_Hit");
  const bool left_abs = own.in("L_Abs_Hit");
  const bool right_shoulder = own.in("R_Shoulder_Hit");
  const bool blocked = own.in("blockHit");

  if (belly_or_mouth || right_shoulder || blocked) EnemyAI::counterforprefab2 = 0;
  // A chest hit closes this guard instead of opening it, so an "L_Abs_Hit" straight after it shows
  // no effect.
  if (chest && self != Ninjuto) EnemyAI::counterforprefab2 = 1;
  if (belly_or_mouth || chest || left_abs || right_shoulder || own.in("block")) {
    EnemyAI::counterforprefab4 = 0;
  }
  if (belly_or_mouth || chest || left_abs || blocked) EnemyAI::counterforprefab5 = 0;
}

}  // namespace

// Counted from the start of the attack, the first effect comes at 0.15 s, the second at 0.18 s and
// the sound at 0.38 s. The guards are read after the waits, so a return to idle in between opens
// them again.
Routine EnemyAI::attac1sound() {
  co_await seconds(0.15F);
  if (counterfprenemyattackprefab == 0) place_first_attack_effect();
  co_await seconds(0.03F);
  if (counterfprenemyattackprefab1 == 0) {
    place_hit_effect(enemyAIattackprefab1, *Player, *hitpont2Player);
    counterfprenemyattackprefab1 = 1;
  }
  co_await seconds(0.2F);
  enemypuncheffect->play_once(enemupunch);
}

void EnemyAI::place_first_attack_effect() {
  const auto self = fighter();
  // Guepadra has no first effect in any state; the second one in attac1sound still shows.
  if (self == Guepadra) return;
  // Ninjuto's left shoulder attack places nothing here, yet the guard below still closes, so this
  // attack cannot show a first effect later.
  if (self != Ninjuto || !aianimcontrol->in("L_shoulderattack")) {
    // An unknown name leaves self empty, which selects the usual effect.
    const bool alternative = self && takes_alternative_effect(*self, *aianimcontrol);
    place_hit_effect(alternative ? enemyAIattackprefab2 : enemyAIattackprefab, *Player,
                     *hipoint1Player);
  }
  counterfprenemyattackprefab = 1;
}

void EnemyAI::own_hit_effects(Fighter self) {
  const Animator& own = *aianimcontrol;
  // Guards are opened before the states are tested. The current state does not open its own guard,
  // so its effect is not repeated.
  rearm_own_effects(self, own);

  // A hit state lasts for many physics steps; the guard, taken by reference, limits it to one
  // effect.
  const auto spawn_once = [this](int& guard, const Ref<Object>& anchor) {
    if (guard != 0) return;
    place_hit_effect(hitprefab, object(), *anchor);
    guard = 1;
  };
  const bool shows_both = is_one_of(self, Kayta, Durja, Akshra, AkshraBlack);
  if (own.in("L_Abs_Hit") && (shows_both || self == Aghori)) {
    spawn_once(counterforprefab2, chesthitpositionenemy);
  }
  if (own.in("R_Shoulder_Hit") && shows_both) spawn_once(counterforprefab5, mouthhitpositionenemy);
  if (own.in("blockHit") && self == Ina) spawn_once(counterforprefab4, chesthitpositionenemy);
}

}  // namespace gates
