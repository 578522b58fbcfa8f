/*
 * Lights the arena and builds the ornaments that its parts share. dusk_light is a pure function of
 * colour, position and normal, and can be given to a painter as its light or called directly, as
 * the banner does. The ornaments add shapes to the painter they are given and leave its settings
 * alone, so origin, scale, light and ink must be set beforehand.
 */
#include "content/arena/dusk.h"

#include "content/drawing/curve.h"

namespace gates::arena {

Colour dusk_light(Colour own, vec3 position, vec3 normal) {
  constexpr vec3 sky{0.38, 0.35, 0.55};
  constexpr vec3 last_sun{0.46, 0.27, 0.06};
  constexpr vec3 fire{0.75, 0.42, 0.1};
  vec3 light = sky * (0.92F + 0.34F * normal.y + 0.08F * normal.z);
  // Surfaces turned less than 0.1 towards the sun get none of it, and the light rises smoothly
  // from there.
  light += last_sun * glm::smoothstep(0.1F, 0.75F, glm::dot(normal, vec3(-0.85, 0.42, 0.22)));
  for (const float x : fire_bowls) {
    const vec3 to_fire = vec3(x, fire_height, terrace_edge + 2.5F) - position;
    const float distance = glm::length(to_fire);
    // The 0.35 lets faces turned partly away still catch some fire, and the 0.1 avoids a division
    // by zero at the flame. The glow falls to about a third at 8 units and is negligible at 20.
    light += fire * saturate(0.35F + glm::dot(normal, to_fire) / (distance + 0.1F)) *
             glm::exp(-distance * distance / 60);
  }
  // Mist starts at z = -4 and thins with height: at the gate's depth of -42 it is about 0.41 at
  // the ground and 0.25 from 18 up.
  const float haze = saturate((-position.z - 4) / 115) * (1.25F - 0.5F * saturate(position.y / 18));
  return {glm::mix(vec3(own) * light, vec3(mist), haze), 1};
}

void paint_pillar(Painter& painter, vec3 base, float radius, float height, Colour colour) {
  const float r = radius;
  // Sizes are multiples of the radius, so the height should exceed four radii; otherwise the
  // shaft's top, at height - 2.3r, falls below its foot at 1.7r.
  painter.moulding(base, {{1.45F * r, 0}, {1.45F * r, 0.9F * r}, {1.15F * r, 1.2F * r}}, 0, colour);
  painter.lathe(base,
                {{1.15F * r, 1.2F * r},
                 {r, 1.7F * r},
                 {0.84F * r, height - 2.3F * r},
                 {1.2F * r, height - 1.9F * r},
                 {0.85F * r, height - 1.4F * r},
                 {1.3F * r, height - 0.5F * r}},
                8, colour);
  painter.box(base + y_axis * (height - 0.5F * r), vec3(3, 0.5, 3) * r, colour);
}

void paint_finial(Painter& painter, vec3 base, float size) {
  std::vector<vec2> profile{{0.2, 0},     {0.48, 0.35}, {0.42, 0.7},
                            {0.12, 0.95}, {0.22, 1.15}, {0.01, 1.9}};
  for (vec2& point : profile) point *= size;
  painter.lathe(base, profile, 6, brass);
}

// Swallow-tailed, with a gold border and a sun.
void paint_banner(Painter& painter, vec3 top, vec2 size, Colour cloth) {
  constexpr int rows = 6;
  const auto corner = [&](float across, float down, Colour colour, float lift) {
    // Only the last fifth is cut. At the bottom the middle is lifted by 0.13 of the height while
    // the edges stay down; the cloth is split at 0 to give that notch a corner.
    const float tail = glm::smoothstep(0.8F, 1.0F, down) * (1 - glm::abs(across)) * 0.13F;
    const vec3 position = top + vec3(across * size.x / 2, (tail - down) * size.y, lift);
    return Painter::Corner{position, shaded(dusk_light(colour, position, z_axis), 1.55F),
                           down * 0.55F};
  };
  const auto stripe = [&](float from, float to, Colour colour) {
    for (int row = 0; row < rows; ++row) {
      const float high = spread(row, rows + 1);
      const float low = spread(row + 1, rows + 1);
      painter.polygon({corner(from, high, colour, 0), corner(from, low, colour, 0),
                       corner(to, low, colour, 0), corner(to, high, colour, 0)});
    }
  };
  stripe(-1, -0.8F, brass);
  stripe(-0.8F, 0, cloth);
  stripe(0, 0.8F, shaded(cloth, 0.86F));
  stripe(0.8F, 1, brass);

  const auto emblem = [&](float radius, int sides, Colour colour, float lift) {
    std::vector<Painter::Corner> corners;
    // The oval's height is scaled by half the banner's aspect ratio, so it comes out round once
    // corner() stretches both axes. The named Drawing stays alive for the whole loop over its
    // outline.
    for (const Drawing shape = oval({0, -0.36}, vec2(1, size.x / size.y / 2) * radius, sides);
         const vec2 point : shape.front()) {
      corners.push_back(corner(point.x, -point.y, colour, lift));
    }
    painter.polygon(corners);
  };
  emblem(0.72F, 4, brass, 0.1F);
  emblem(0.36F, 10, cloth, 0.15F);
  emblem(0.2F, 10, brass, 0.2F);
  painter.box(top, {size.x + 0.5F, 0.18, 0.2}, brass);
}

}  // namespace gates::arena
