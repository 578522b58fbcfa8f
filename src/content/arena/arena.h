#pragma once

#include "engine/scene.h"

namespace gates {

// The arena's meshes, and those of the plinth and of the embers that rise on loading screens.
void add_arena_meshes(Resources& resources);

// A temple terrace at dusk, before a great gate. `tint` dims it behind a menu.
void add_arena(Scene& scene, Colour tint = white);

inline constexpr float plinth_height = 1;
inline constexpr float plinth_radius = 3.45F;  // of its top

}  // namespace gates
