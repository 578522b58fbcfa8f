#pragma once

#include "engine/model.h"
#include "roster/fighter.h"

// The three-dimensional side of the menus.
namespace gates {

// Becomes the scene's main camera.
Camera& add_camera(Scene& scene, vec3 position, vec3 target, const Lens& lens = {});
// The arena from far enough back to show the whole gate. `shift` slides it sideways.
void add_gate_view(Scene& scene, float shift = 0, Colour tint = white);
// The same, dimmed, for screens that are mostly panels.
void add_dim_gate_view(Scene& scene);

// A fighter on show. It faces right, or left from a `side` of `opponent`.
Object& add_showpiece(Object& parent, Fighter fighter, Side side, vec3 position,
                      bool shadow_boxes = false);
// Two fighters who face each other across the gate.
void add_standoff(Scene& scene, Fighter left, Fighter right, float half_gap, float depth);

}  // namespace gates
