/*
 * Lists the animation events that two scripts accept, with a handler for each, and looks up the
 * player's controller for a third. Each table is the script's own names followed by ten shared
 * ones that do nothing.
 */
#include "player/event_receivers.h"

#include <vector>

#include "player/player_controller.h"

namespace gates {
namespace {

void ignore(Script& /*script*/) {}

std::vector<Handler> with_the_events_that_both_ignore(std::vector<Handler> own) {
  for (const char* name :
       {"L_Shoulder_Hit", "R_Shoulder_Hit", "L_Abs_Hit", "R_Abs_Hit", "Mouth_Hit", "Chest_Hit",
        "Belly_Hit", "Front_Dash", "Back_Dash", "Die"}) {
    own.push_back({name, ignore});
  }
  return own;
}

}  // namespace

std::span<const Handler> Mitra_AnimationControl::handlers() const {
  // Static, so that the returned span points at a table that outlives the call; it is built on the
  // first call.
  static const auto table = with_the_events_that_both_ignore({
      {"Mitra_Idle", ignore},
      {"Mitra_L_shoulderattack", ignore},
      {"Mitra_Mouth_Attack", ignore},
      {"Mitra_Belly_Attack", ignore},
      {"Mitra_R_shoulderattack", ignore},
      {"Block", ignore},
      {"Block_Idle", ignore},
      {"Block_Hit", ignore},
  });
  return table;
}

std::span<const Handler> Ninjuto_AnimationControl::handlers() const {
  // Block_Hit and Mouth_Attack both set 2, so the parameter alone cannot tell them apart.
  static const auto table = with_the_events_that_both_ignore({
      {"idle", set_animpara<0>},
      {"Block", set_animpara<1>},
      {"Block_Hit", set_animpara<2>},
      {"Mouth_Attack", set_animpara<2>},
      {"Belly_Attack", set_animpara<3>},
      {"L_Abs_Attack", set_animpara<4>},
      {"Chest_Attack", set_animpara<5>},
  });
  return table;
}

void Loadplayerscript::on_start() {
  playerscript = scene().find_tagged("Player")->get<PlayerController>();
}

}  // namespace gates
