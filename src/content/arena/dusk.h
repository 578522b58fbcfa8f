#pragma once

#include <array>

#include "content/drawing/painter.h"

// What the parts of the arena share: its palette, its light and its plan. The fighters stand
// along x at depths of 2 to 5, and the camera looks at them from +z.
namespace gates::arena {

inline constexpr Colour sandstone = rgb(0xC0A098);
inline constexpr Colour pale_stone = rgb(0xE0CCBC);
inline constexpr Colour red_stone = rgb(0x9C6474);
inline constexpr Colour brass = rgb(0xFFD270);
inline constexpr Colour roof_tiles = rgb(0x4F8FA8);
inline constexpr Colour lamplight = rgb(0xFFC266);
inline constexpr Colour mist = rgb(0xB8749A);

inline constexpr float terrace_edge = -13;  // z of the balustrade
inline constexpr float gate_depth = -42;
inline constexpr std::array<float, 10> fire_bowls{-75, -59, -43, -27, -11,
                                                  11,  27,  43,  59,  75};  // x
inline constexpr float fire_height = 6.1F;

// Violet from the sky, a last warmth from the left, firelight, and mist with distance.
Colour dusk_light(Colour own, vec3 position, vec3 normal);

// What stands on the terrace between two values of x.
void paint_terrace(Painter& painter, float left, float right);
void paint_gate(Painter& painter);
// Pavilions and trees to one side of the gate: -1 is left and 1 is right.
void paint_court(Painter& painter, float side);
void paint_distance(Painter& painter);
void paint_glows(Painter& painter);

void paint_pillar(Painter& painter, vec3 base, float radius, float height, Colour colour);
void paint_finial(Painter& painter, vec3 base, float size);
void paint_banner(Painter& painter, vec3 top, vec2 size, Colour cloth);

}  // namespace gates::arena
