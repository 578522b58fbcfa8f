#include "player/event_receivers.h"

#include <array>

#include "player/player_controller.h"

namespace gates {
namespace {

void ignore(Script& /*script*/) {}

}  // namespace

std::span<const Handler> Mitra_AnimationControl::handlers() const {
  static constexpr auto table = std::to_array<Handler>({
      {"Mitra_Idle", ignore},
      {"Mitra_L_shoulderattack", ignore},
      {"Mitra_Mouth_Attack", ignore},
      {"Mitra_Belly_Attack", ignore},
      {"Mitra_R_shoulderattack", ignore},
      {"Block", ignore},
      {"Block_Idle", ignore},
      {"Block_Hit", ignore},
      {"L_Shoulder_Hit", ignore},
      {"R_Shoulder_Hit", ignore},
      {"L_Abs_Hit", ignore},
      {"R_Abs_Hit", ignore},
      {"Mouth_Hit", ignore},
      {"Chest_Hit", ignore},
      {"Belly_Hit", ignore},
      {"Front_Dash", ignore},
      {"Back_Dash", ignore},
      {"Die", ignore},
  });
  return table;
}

std::span<const Handler> Ninjuto_AnimationControl::handlers() const {
  static constexpr auto table = std::to_array<Handler>({
      {"idle", set_animpara<0>},
      {"Block", set_animpara<1>},
      {"Block_Hit", set_animpara<2>},
      {"Mouth_Attack", set_animpara<2>},
      {"Belly_Attack", set_animpara<3>},
      {"L_Abs_Attack", set_animpara<4>},
      {"Chest_Attack", set_animpara<5>},
      {"L_Shoulder_Hit", ignore},
      {"R_Shoulder_Hit", ignore},
      {"L_Abs_Hit", ignore},
      {"R_Abs_Hit", ignore},
      {"Mouth_Hit", ignore},
      {"Chest_Hit", ignore},
      {"Belly_Hit", ignore},
      {"Front_Dash", ignore},
      {"Back_Dash", ignore},
      {"Die", ignore},
  });
  return table;
}

void Loadplayerscript::on_start() {
  playerscript = scene().find_tagged("Player")->get<PlayerController>();
}

}  // namespace gates
