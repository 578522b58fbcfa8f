/*
 * Runs the roster screen: buttons move a cursor or note a wish to play, and on_frame then acts on
 * both. The fighter under the cursor becomes the chosen one, in a static member that the store
 * reads too.
 */
#include "frontend/roster_screen.h"

#include <array>
#include <utility>

#include "match/progress_store.h"

namespace gates {

std::span<const Handler> characterselection::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(characterselection, nextcharacter),
      GATES_HANDLER(characterselection, previouscharacter),
      GATES_HANDLER(characterselection, gotomenu),
      GATES_HANDLER(characterselection, gotolevelselection),
      GATES_HANDLER(characterselection, gotostore),
  };
  return table;
}

// Only noted here: a second finger may move the cursor on to a locked fighter in this same frame.
void characterselection::gotolevelselection() { play_pressed_ = true; }

void characterselection::on_start() {
  clock().time_scale = 1;
  playercounter = 1;
  lockbar->set_active(false);
}

void characterselection::on_frame() {
  device().never_sleep();
  if (const auto fighter = fighter_at_roster_index(playercounter)) {
    scene().find("Playbuttton")->get<Button>()->enabled = storingvalue::is_unlocked(*fighter);
    // When the cursor yields no fighter, the earlier choice stands for this frame, and wrap then
    // brings the cursor back into range.
    playercharcater = playercounter;
    show_fighter(*fighter);
  }
  wrap(playercounter);

  // Tested after the choice has followed the cursor. The press is used up either way, so one made
  // on a locked fighter does not start play later.
  if (std::exchange(play_pressed_, false) && chosen_fighter_can_fight()) {
    scenes().load("levelselection");
  }
  if (device().back_key_down) gotomenu();
}

bool characterselection::chosen_fighter_can_fight() {
  const auto chosen = fighter_at_roster_index(playercharcater);
  return chosen && storingvalue::is_unlocked(*chosen);
}

}  // namespace gates
