#include "content/fight/machines.h"

#include <array>

#include "engine/routine.h"
#include "player/player_controller.h"

namespace gates {
namespace {

using Names = std::vector<std::string_view>;

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> player_attacks{{
    {"mouthattack", "Mouth_Attack"},
    {"L_absattack", "L_Abs_Attack"},
    {"chestattack", "Chest_attack"},
    {"bellyattack", "Belly_Attack"},
}};

// The events are those of Mitra's and Ninjuto's receivers; other fighters have none.
// A fighter who is not idle in its attacks follows each through in a state that counts as idle.
// Without it, a press could hide the one frame between two blows from the opponent.
StateMachine make_player_machine(bool follows_through) {
  StateMachine machine{
      .parameters = {"animpara", "blockhit", "playerhitpara", "die", "backplayeridle"},
      .requests = {},
      .states =
          {
              {"Idle", "rest", {{"idle"}, {"Mitra_Idle"}}},
              {"idle", "rest"},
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
  const auto hits_are_over = when::quiet_for("playerhitpara", 2 * one_frame);

  add({{"rest", "playerattack", "guard", "hit", "GetUp"}, "Die", {when::set("die")}, 0, 0.05F});
  add({{"Die"}, "GetUp", {when::clear("die"), when::set("backplayeridle")}});

  add({{"rest", "playerattack", "hit", "GetUp"}, "block", {when::equals("animpara", 1)}, 0, 0.06F});
  add({{"guard"}, "Idle", {when::clear("animpara")}});
  add({{"block"}, "blockHit", {when::set("blockhit"), when::set("playerhitpara")}, 0, 0.02F});
  add({{"blockHit"}, "block", {hits_are_over}, 0.15F});

  for (const auto& [value, state] :
       {std::pair{1, "Mouth_Hit"}, {4, "Chest_Hit"}, {7, "BellyHit"}, {5, "L_Abs_Hit"}}) {
    add({{"rest", "playerattack"}, state, {when::equals("playerhitpara", value)}, 0, 0.04F});
  }
  add({{"hit"}, "Idle", {hits_are_over}, timing::player_flinch, 0.12F});

  // Every blow ends in "Idle", which re-arms the sound. If no other follows at once, one frame of
  // "idle" re-arms the first effect.
  Names blows;
  for (const auto& [request, state] : player_attacks) {
    machine.requests.push_back(request);
    add({{"rest"}, state, {when::requested(request)}, 0, 0.04F});
    blows.push_back(state);
  }
  add({{"Idle"}, "idle", {when::seen_after("playerattack", "idle")}});
  add({{"idle"}, "Idle"});
  add({blows, follows_through ? "playerattack" : "Idle", {}, timing::player_attack, 0.05F});
  if (follows_through) {
    machine.states.push_back({"playerattack", "follow-through"});
    add({{"follow-through"}, "Idle", {}, timing::follow_through, 0.05F});
  }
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

// An attack that it has long left out comes first and after a shorter rest; one that it has just
// made does not come at all. With one rest, each round of a schedule would skip the same window.
struct Appetite {
  float left_out_for;
  float rest;
};

constexpr std::array<Appetite, 2> appetites{{{8, timing::short_rest}, {3, timing::long_rest}}};

// A second blow to the chest or the mouth soon after the first turns a shoulder instead.
struct Reel {
  int hitpara;
  std::string_view state;
  std::string_view if_repeated{};
  float remembered_for = one_frame;
};

constexpr std::array<Reel, 4> reels{{
    {6, "L_Abs_Hit", {}, 0.1F},  // a single hit, in the midst of the last ones of the blow before
    {7, "BellyHit"},
    {4, "Chest_Hit", "L_Shoulder_Hit"},
    {2, "Mouth_Hit", "R_Shoulder_Hit"},
}};

// Every reel begins in "idle", where the player's second effect is re-armed. A new kind of blow
// cuts the reel of another short, which keeps the reels in time with the blows.
void add_reels(StateMachine& machine) {
  constexpr float repeat_window = 1;
  constexpr float shortest_reel = 0.15F;  // outlasts the last hits of the blow before
  for (const Reel& reel : reels) {
    const auto struck = when::was_within("hitpara", reel.hitpara, reel.remembered_for);
    const auto add = [&](std::string_view state, const std::vector<when::Condition>& conditions) {
      machine.states.push_back({state, "hit"});
      machine.transitions.push_back({{"idle"}, state, conditions, 2 * one_frame, 0.03F});
    };
    if (!reel.if_repeated.empty()) {
      add(reel.if_repeated, {struck, when::seen_within(reel.state, repeat_window)});
    }
    add(reel.state, {struck});

    Names others;
    for (const Reel& other : reels) {
      if (&other == &reel) continue;
      others.push_back(other.state);
      if (!other.if_repeated.empty()) others.push_back(other.if_repeated);
    }
    machine.transitions.push_back(
        {others, "idle", {when::equals("hitpara", reel.hitpara)}, shortest_reel, 0.1F});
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
    add({{wind_up}, state, {}, timing::wind_up, 0.02F});
  }
  for (const auto& [left_out_for, rest] : appetites) {
    for (const auto& [parameter, wind_up, state] : opponent_attacks) {
      add({{"idle"},
           wind_up,
           {when::was_within(parameter, 1, timing::request_memory),
            when::away_for(state, left_out_for), when::away_for("attack", rest)},
           2 * one_frame,
           0.06F});
    }
  }
  add({{"attack"}, "idle", {}, timing::opponent_attack, 0.05F});
  add_reels(machine);
  return machine;
}

}  // namespace

const StateMachine& player_machine(Fighter fighter) {
  static const StateMachine usual = make_player_machine(false);
  static const StateMachine following_through = make_player_machine(true);
  return PlayerController::is_idle_in_attacks(fighter) ? usual : following_through;
}

const StateMachine& opponent_machine() {
  static const StateMachine machine = make_opponent_machine();
  return machine;
}

}  // namespace gates
