#include "content/fight/machines.h"

#include <array>

namespace gates {
namespace {

using Names = std::vector<std::string_view>;

constexpr float frame = 1.0F / 60;

// The events are those of Mitra's and Ninjuto's receivers; other fighters have none.
StateMachine make_player_machine() {
  StateMachine machine{
      .parameters = {"animpara", "blockhit", "playerhitpara", "die", "backplayeridle"},
      .requests = {"mouthattack", "L_absattack", "chestattack", "bellyattack"},
      .states =
          {
              {"Idle", "", {{"idle"}, {"Mitra_Idle"}}},
              {"Mouth_Attack", "playerattack", {{"Mouth_Attack"}, {"Mitra_Mouth_Attack"}}},
              {"L_Abs_Attack", "playerattack", {{"L_Abs_Attack"}, {"Mitra_L_shoulderattack"}}},
              {"Chest_attack", "playerattack", {{"Chest_Attack"}, {"Mitra_R_shoulderattack"}}},
              {"Belly_Attack", "playerattack", {{"Belly_Attack"}, {"Mitra_Belly_Attack"}}},
              {"block", "guard", {{"Block"}}, true},
              {"blockHit", "guard", {{"Block_Hit"}}, true},
              {"Mouth_Hit", "hit", {{"Mouth_Hit"}}},
              {"Chest_Hit", "hit", {{"Chest_Hit"}}},
              {"BellyHit", "hit", {{"Belly_Hit"}}},
              {"L_Abs_Hit", "hit", {{"L_Abs_Hit"}}},
              {"Die", "", {{"Die"}}, true},
              {"GetUp"},
          },
      .transitions = {}};
  const auto add = [&](const StateMachine::Transition& transition) {
    machine.transitions.push_back(transition);
  };
  // The opponent's hits arrive in five frames of six, so one quiet frame is not yet their end.
  const auto hits_are_over = when::quiet_for("playerhitpara", 2 * frame);

  add({{"Idle", "playerattack", "guard", "hit", "GetUp"}, "Die", {when::set("die")}, 0, 0.05F});
  add({{"Die"}, "GetUp", {when::clear("die"), when::set("backplayeridle")}});

  add({{"Idle", "playerattack", "hit", "GetUp"}, "block", {when::equals("animpara", 1)}, 0, 0.06F});
  add({{"guard"}, "Idle", {when::clear("animpara")}});
  add({{"block"}, "blockHit", {when::set("blockhit"), when::set("playerhitpara")}, 0, 0.02F});
  add({{"blockHit"}, "block", {hits_are_over}, 0.15F});

  for (const auto& [value, state] :
       {std::pair{1, "Mouth_Hit"}, {4, "Chest_Hit"}, {7, "BellyHit"}, {5, "L_Abs_Hit"}}) {
    add({{"Idle", "playerattack"}, state, {when::equals("playerhitpara", value)}, 0, 0.04F});
  }
  add({{"hit"}, "Idle", {hits_are_over}, timing::player_flinch, 0.12F});

  // Only from "Idle", whose one frame between two attacks re-arms the sound and the effects.
  for (std::size_t index = 0; index < machine.requests.size(); ++index) {
    add({{"Idle"},
         machine.states[1 + index].name,
         {when::requested(machine.requests[index])},
         0,
         0.04F});
  }
  add({{"playerattack"}, "Idle", {}, timing::player_attack, 0.05F});
  add({{"GetUp"}, "Idle", {}, timing::get_up});
  return machine;
}

struct OpponentAttack {
  std::string_view parameter, wind_up, state;
};

constexpr std::array<OpponentAttack, 4> opponent_attacks{{
    {"R_shoulderAttack", "windup_R_shoulder", "R_shoulderattack"},
    {"L_shoulderAttack", "windup_L_shoulder", "L_shoulderattack"},
    {"ChestAttack", "windup_chest", "chestAttack"},
    {"MouthAttack", "windup_mouth", "MouthAttack"},
}};

// A second blow to the chest or the mouth soon after the first turns a shoulder instead.
struct Reel {
  int hitpara;
  std::string_view state;
  std::string_view if_repeated{};
};

constexpr std::array<Reel, 4> reels{{
    {7, "BellyHit"},
    {6, "L_Abs_Hit"},
    {4, "Chest_Hit", "L_Shoulder_Hit"},
    {2, "Mouth_Hit", "R_Shoulder_Hit"},
}};

void add_reels(StateMachine& machine) {
  constexpr float repeat_window = 1;
  for (const Reel& reel : reels) {
    // A new kind of blow cuts into the reel of another, which keeps the reels in time with them.
    Names others;
    for (const Reel& other : reels) {
      if (&other == &reel) continue;
      others.push_back(other.state);
      if (!other.if_repeated.empty()) others.push_back(other.if_repeated);
    }
    const auto struck = when::equals("hitpara", reel.hitpara);
    const auto add = [&](std::string_view state, std::vector<when::Condition> conditions) {
      machine.states.push_back({state, "hit"});
      machine.transitions.push_back({{"idle"}, state, conditions, 2 * frame, 0.03F});
      conditions.push_back(when::seen_within("attack", timing::opponent_rest));
      machine.transitions.push_back({others, state, conditions, 0, 0.03F});
    };
    if (!reel.if_repeated.empty()) {
      add(reel.if_repeated, {struck, when::seen_within(reel.state, repeat_window)});
    }
    add(reel.state, {struck});
  }
  machine.transitions.push_back({{"hit"}, "idle", {}, timing::opponent_reel, 0.05F});
}

StateMachine make_opponent_machine() {
  StateMachine machine{
      .parameters = {"hitpara", "blockhold", "blockholdhit", "die", "finalidle", "backtoidleagain"},
      .requests = {},
      .states = {{"idle"}, {"block", "guard"}, {"blockHit", "guard"}, {"Die"}, {"finalidle"}},
      .transitions = {}};
  const auto add = [&](const StateMachine::Transition& transition) {
    machine.transitions.push_back(transition);
  };

  add({{"idle", "windup", "attack", "hit", "guard", "finalidle"},
       "Die",
       {when::set("die")},
       0,
       0.05F});
  add({{"idle", "windup", "guard"}, "finalidle", {when::set("finalidle")}, 0, 0.45F});
  add({{"finalidle"}, "idle", {when::clear("finalidle"), when::set("backtoidleagain")}, 0, 0.4F});

  add({{"idle", "hit"}, "block", {when::set("blockhold")}, 0, 0.08F});
  add({{"guard"}, "idle", {when::clear("blockhold")}});
  add({{"block"}, "blockHit", {when::set("blockholdhit")}, 0, 0.02F});
  add({{"blockHit"}, "block", {}, 0.38F, 0.05F});

  // Attacks come before reels, or a player who never stops would never be answered. Of two frames
  // in "idle" at least one has a physics step, which is what re-arms the sound and the effects.
  for (const auto& [parameter, wind_up, state] : opponent_attacks) {
    machine.parameters.push_back(parameter);
    machine.states.push_back({wind_up, "windup"});
    machine.states.push_back({state, "attack"});
    add({{"idle"},
         wind_up,
         {when::set(parameter), when::away_for("attack", timing::opponent_rest)},
         2 * frame,
         0.06F});
    add({{wind_up}, state, {}, timing::wind_up, 0.02F});
  }
  add({{"attack"}, "idle", {}, timing::opponent_attack, 0.05F});
  add_reels(machine);
  return machine;
}

}  // namespace

const StateMachine& player_machine() {
  static const StateMachine machine = make_player_machine();
  return machine;
}

const StateMachine& opponent_machine() {
  static const StateMachine machine = make_opponent_machine();
  return machine;
}

}  // namespace gates
