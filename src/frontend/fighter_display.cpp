/*
 * Shows one fighter of the roster: the model, name plate, three stat bars and the lock. Models and
 * plates are kept in different orders, so the plate's position is looked up in a table.
 */
#include "frontend/fighter_display.h"

#include "match/progress_store.h"

namespace gates {
namespace {

void show_only(const PerFighter<Ref<Object>>& objects, std::size_t shown) {
  for (std::size_t entry = 0; entry < objects.size(); ++entry) {
    objects[entry]->set_active(entry == shown);
  }
}

}  // namespace

std::size_t FighterDisplay::name_plate_entry(Fighter fighter) {
  // Indexed by roster position: the second fighter, for one, has plate 2, the third in the list.
  constexpr PerFighter<std::size_t> entries{0,  2, 1, 7,  6,  11, 3,  5,  9,
                                            10, 4, 8, 12, 13, 14, 15, 16, 17};
  return entries[index_of(fighter)];
}

void FighterDisplay::wrap(int& cursor) {
  // Roster indices start at 1, so 0 becomes the last and one past the last becomes 1.
  if (cursor > fighter_count) cursor = 1;
  if (cursor < 1) cursor = fighter_count;
}

void FighterDisplay::show_fighter(Fighter fighter) const {
  lockbar->set_active(!storingvalue::is_unlocked(fighter));
  show_only(characters, index_of(fighter));
  attackbar->set_fill(storingvalue::stat(fighter, Stat::attack));
  healthbar->set_fill(storingvalue::stat(fighter, Stat::health));
  defencebar->set_fill(storingvalue::stat(fighter, Stat::defence));
  show_only(characternamescene, name_plate_entry(fighter));
}

}  // namespace gates
