/*
 * Plays a fight through the driver's buttons. Each frame notes whether the opponent threatens,
 * presses or releases accordingly, and then steps the game. play_out repeats this until a result
 * panel shows or patience runs out.
 */
#include "bots.h"

#include <utility>

#include "match/referee.h"

namespace gates {
namespace {

constexpr std::size_t reaction_frames = 15;
constexpr int frames_between_presses = 12;
constexpr int patience = 120 * 60;  // frames

}  // namespace

void Bot::play_frame() {
  const auto machine = driver_.opponent().get<Animator>();
  threats_.push_back(machine->state().name.starts_with("windup") || machine->tagged("attack"));
  // Keeps 16 entries, so the front is what was seen 15 frames ago.
  if (threats_.size() > reaction_frames + 1) threats_.pop_front();

  const bool can_press = kind_ != Kind::idle && controls_are_up();
  const bool blocks = can_press && kind_ == Kind::guard && threats_.front();
  // Only changes are sent: up() throws when no finger is down.
  if (blocks && !blocking_) driver_.down("BlockPlayer");
  if (!blocks && blocking_) driver_.up("BlockPlayer");
  blocking_ = blocks;
  if (can_press && !blocks && frame_ % frames_between_presses == 0) driver_.tap(attack_);
  ++frame_;
  driver_.step();
}

bool Bot::controls_are_up() const {
  const auto& panels = driver_.referee().touchcontrol;
  return panels.front()->shown() && !panels[Gamemanager::defeat_panel]->shown();
}

Bot::Outcome Bot::play_out() {
  // fight() only asks for its scene, so one frame runs before the fighters are looked up.
  driver_.step();
  Outcome outcome;
  for (int frame = 0; frame < patience && !outcome.won && !outcome.lost; ++frame) {
    play_frame();
    const Gamemanager& referee = driver_.referee();
    outcome = {referee.touchcontrol[Gamemanager::victory_panel]->shown(),
               referee.touchcontrol[Gamemanager::defeat_panel]->shown(), referee.timing};
  }
  // A fight can end in mid-block, which would leave the finger held.
  if (std::exchange(blocking_, false)) driver_.up("BlockPlayer");
  return outcome;
}

}  // namespace gates
