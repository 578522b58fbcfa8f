/*
 * Turns button presses into changes of state that other scripts share: static flags of
 * PlayerController and EnemyAI, and parameters of the player's animators. Both attacks go through
 * begin_attack before raising their own flag, while blocking only switches one flag on and off.
 */
#include "player/fight_buttons.h"

#include <array>

#include "opponent/attack_schedule.h"
#include "opponent/enemy_ai.h"
#include "player/player_controller.h"

namespace gates {

std::span<const Handler> PlayercontrolfromUI::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(PlayercontrolfromUI, AttackPlayer1),
      GATES_HANDLER(PlayercontrolfromUI, AttackPlayer2),
      GATES_HANDLER(PlayercontrolfromUI, BlockPlayer),
      GATES_HANDLER(PlayercontrolfromUI, notblockPlayer),
  };
  return table;
}

void PlayercontrolfromUI::on_start() {
  player = scene().find_tagged("Player")->get<PlayerController>();
}

void PlayercontrolfromUI::AttackPlayer1() {
  begin_attack();
  // Only the first attack clears this parameter.
  player->animcontrolanimator->set_bool("chestattack", false);
  PlayerController::isAttack1 = true;
}

void PlayercontrolfromUI::AttackPlayer2() {
  begin_attack();
  PlayerController::isAttack2 = true;
}

void PlayercontrolfromUI::BlockPlayer() { PlayerController::isplayerblock = true; }

void PlayercontrolfromUI::notblockPlayer() { PlayerController::isplayerblock = false; }

void PlayercontrolfromUI::begin_attack() {
  // The counter is zeroed 0.2 seconds later; the lines below take effect at once.
  start(chnagetpgain_counterforhiteffect());
  for (const auto parameter : attack_parameters) player->aianimcontrol->set_bool(parameter, false);
  PlayerController::isplayeridle = false;
  // A static member, so this holds for every EnemyAI.
  EnemyAI::canattack = false;
  player->switchcounter = 0;
}

Routine PlayercontrolfromUI::chnagetpgain_counterforhiteffect() {
  co_await seconds(0.2F);
  PlayerController::counterforhiteffect = 0;
}

}  // namespace gates
