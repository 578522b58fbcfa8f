#pragma once

#include "engine/scene.h"

namespace gates {

// Spawns an effect at the anchor, as a child of the fighter who was hit. It removes itself.
inline void place_hit_effect(const Template* effect, Object& fighter, const Object& anchor) {
  Object& copy = fighter.scene().instantiate(effect);
  copy.set_parent(fighter);
  copy.set_position(anchor.position());
}

}  // namespace gates
