#pragma once

#include "engine/ui.h"
#include "roster/fighter.h"
#include "roster/stats.h"

namespace gates {

// What the roster screen and the store both show of the fighter under their cursor. The scene
// sets every field.
struct FighterDisplay {
  PerFighter<Ref<Object>> characters;          // models, in roster order
  PerFighter<Ref<Object>> characternamescene;  // name plates, by `name_plate_entry`
  Ref<Image> attackbar, healthbar, defencebar;
  Ref<Object> lockbar;

  static std::size_t name_plate_entry(Fighter fighter);
  // Brings a cursor that has stepped past either end of the roster round to the other.
  static void wrap(int& cursor);

  void show_fighter(Fighter fighter) const;
};

}  // namespace gates
