/*
 * Turns the choices made on the selection screens into the two fighters of the match when the
 * script is enabled.
 */
#include "match/spawner.h"

#include <optional>

#include "frontend/opponent_grid.h"
#include "frontend/roster_screen.h"
#include "roster/fighter.h"

namespace gates {

void characterloading::on_enable() {
  const auto spawn = [this](std::optional<Fighter> fighter, Side side) {
    // With no choice, or no template for it, that side stays empty.
    if (!fighter) return;
    if (const Template* recipe = resources().find_template(template_path(*fighter, side))) {
      scene().instantiate(recipe);
    }
  };
  spawn(fighter_at_level(levelselection::enemycharacter), Side::opponent);
  spawn(fighter_at_roster_index(characterselection::playercharcater), Side::player);
}

}  // namespace gates
