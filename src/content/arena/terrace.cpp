// The fighting floor and what lines its far edge.

#include <utility>

#include "content/arena/dusk.h"
#include "content/drawing/curve.h"

namespace gates::arena {
namespace {

constexpr float nearest_floor = 23;
constexpr float row_depth = 3;
constexpr float stone_width = 4;
constexpr float gateway = 11;  // half the gap in the balustrade

// The floor is brightest where the fighters stand, and glows where the sun comes through the gate.
Colour floor_light(Colour own, vec3 position, vec3 normal) {
  // Brightest at z = 1, down to about a third of the boost 8 units away. The beam has the same
  // falloff to the sides of x = 0; along z it is full up to -11.25 and gone from 13.75.
  const float stage = glm::exp(-(position.z - 1) * (position.z - 1) / 70);
  const float beam = glm::exp(-position.x * position.x / 70) * saturate(0.55F - position.z / 25);
  const vec3 lit = vec3(dusk_light(own, position, normal)) * (0.72F + 0.4F * stage);
  return {lit + vec3(own) * vec3(0.4, 0.28, 0.08) * beam, 1};
}

// The second component of `low` and `high` is z. Corners run anticlockwise seen from above, so the
// face looks up.
void slab(Painter& painter, vec2 low, vec2 high, float height, Colour colour) {
  painter.face({{low.x, height, high.y},
                {high.x, height, high.y},
                {high.x, height, low.y},
                {low.x, height, low.y}},
               colour);
}

void lay(Painter& painter, const Drawing& drawing, float height, Colour colour) {
  for (const auto& outline : drawing) {
    std::vector<vec3> corners;
    corners.reserve(outline.size());
    // Up in the drawing becomes away from the camera. Negating y also keeps an anticlockwise
    // outline facing up.
    for (const vec2 point : outline) corners.emplace_back(point.x, height, -point.y);
    painter.face(corners, colour);
  }
}

void flagstone(Painter& painter, vec2 low, int seed) {
  const vec2 high = low + vec2(stone_width, row_depth);
  const vec2 joint{0.055, 0.1};
  const Colour colour = shaded(glm::mix(rgb(0xB8A8B0), rgb(0x9C9CC0), scatter(seed)),
                               scatter(seed + 1, 0.86F, 1.04F));
  // The gaps between stones show the dark slab laid under the floor. The strip along the far edge
  // is lighter, like a worn edge catching light.
  slab(painter, low + joint + vec2(0, 0.16), high - joint, 0, colour);
  slab(painter, low + joint, {high.x - joint.x, low.y + joint.y + 0.16F}, 0, shaded(colour, 1.2F));
  // Stones that draw 0.3 or less go on to get a crack.
  if (scatter(seed + 2) > 0.3F) return;
  // The crack is a drawing, so z is negated here for lay() to turn back. It stays on the stone: x
  // is from 0.1 to 3.9 of its 4, and it ends 2.1 into a depth of 3.
  const vec2 start{low.x + scatter(seed + 3, 0.8F, 3.2F), -low.y - 0.1F};
  const vec2 bend = start + vec2(scatter(seed + 4, -0.7F, 0.7F), -1);
  lay(painter,
      stroke({{start, 0.06F},
              {bend, 0.045F},
              {start + vec2(scatter(seed + 5, -0.6F, 0.6F), -2), 0.005F}}),
      0.004F, shaded(colour, 0.62F));
}

void paint_floor(Painter& painter, float left, float right) {
  // Depths of -13 to 23 make exactly 12 rows. Stretches should be a multiple of 4 wide, since a
  // part column would be dropped.
  const int rows = static_cast<int>((nearest_floor - terrace_edge) / row_depth);
  const int columns = static_cast<int>((right - left) / stone_width);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Odd rows are shifted half a stone. They overhang this stretch by 2 on the right and fill
      // the gap that the next one leaves on its left.
      const vec2 low = vec2(left, terrace_edge) + vec2(column, row) * vec2(stone_width, row_depth) +
                       vec2(row % 2 * 2, 0);
      // The seed comes from the stone's place, so a stone looks the same however the terrace is
      // divided. The 31 exceeds the 12 rows, and the 8 leaves room for the six numbers a stone
      // uses.
      flagstone(painter, low, (static_cast<int>(low.x) * 31 + row) * 8);
    }
  }
  slab(painter, {left, terrace_edge - 1}, {right + 2, nearest_floor}, -0.02F, rgb(0x6A4A66));
}

// A wheel of eighteen petals, inlaid where the fight begins.
void paint_medallion(Painter& painter) {
  constexpr int petals = 18;
  // A petal is 20 degrees, and fractions of one are allowed. The centre's -1.5 becomes z = 1.5
  // when laid.
  const auto at = [](float petal, float radius) {
    const float angle = 2 * pi * petal / petals;
    return vec2(glm::cos(angle), glm::sin(angle)) * radius + vec2(0, -1.5);
  };
  // Covers half a petal, so a ring is made of 36 short straight pieces.
  const auto hoop = [&](float from, float inner, float outer) {
    return Drawing{
        {at(from, inner), at(from, outer), at(from + 0.5F, outer), at(from + 0.5F, inner)}};
  };
  for (int index = 0; index < petals; ++index) {
    const auto petal = static_cast<float>(index);
    for (const float from : {petal, petal + 0.5F}) {
      lay(painter,
          together({hoop(from, 8.2F, 8.6F), hoop(from, 7.1F, 7.3F), hoop(from, 2.3F, 2.6F)}),
          0.008F, rgb(0xEDC488));
      lay(painter, hoop(from, 7.3F, 8.2F), 0.008F, rgb(0x7C6494));
    }
    // Widest at 5.3, where it takes 0.8 of its share of the circle. An even number of petals lets
    // the two colours alternate all the way round. The height of 0.008 clears the cracks at 0.004.
    lay(painter,
        {{at(petal, 2.9F), at(petal - 0.4F, 5.3F), at(petal, 6.8F), at(petal + 0.4F, 5.3F)}},
        0.008F, index % 2 == 0 ? rgb(0x8C74A0) : rgb(0xD0B8A0));
  }
}

void paint_flame(Painter& painter, vec3 base) {
  int layer = 0;
  for (const auto& [size, colour] :
       {std::pair{1.0F, rgb(0xF2521E)}, {0.74F, rgb(0xFFA22A)}, {0.44F, rgb(0xFFF0A8)}}) {
    // Each smaller, paler flame is 0.1 nearer than the last, so it shows inside the larger one.
    const vec3 root = base + z_axis * 0.1F * static_cast<float>(++layer);
    for (const vec2 tongue : {vec2(-0.55, 1.3), vec2(0.5, 1.6), vec2(0, 2.5)}) {
      const auto corner = [&, size = size, colour = colour](float x, float share) {
        return Painter::Corner{
            root + vec3(tongue.x * (1 + share * 0.2F) + x, tongue.y * share, 0) * size, colour, 0,
            share * size * 0.8F};
      };
      // A tongue is two quads and a triangle, whose half widths go from 0.35 to 0.52, then 0.27,
      // then to a point.
      painter.polygon(
          {corner(-0.35F, 0), corner(0.35F, 0), corner(0.52F, 0.25F), corner(-0.52F, 0.25F)});
      painter.polygon(
          {corner(-0.52F, 0.25F), corner(0.52F, 0.25F), corner(0.27F, 0.6F), corner(-0.27F, 0.6F)});
      painter.polygon({corner(-0.27F, 0.6F), corner(0.27F, 0.6F), corner(0, 1)});
    }
  }
}

void paint_fire_bowl(Painter& painter, float x) {
  const vec3 base{x, 0, terrace_edge};
  painter.moulding(base, {{1.35, 0}, {1.35, 0.5}, {1.05, 0.8}, {1.05, 2.6}, {1.3, 2.9}, {1.3, 3.2}},
                   0, sandstone);
  painter.box(base + vec3(0, 1.1, 1.05), {1.2, 1.2, 0.1}, red_stone);
  // Each turned part starts at the height where the one below ends: 3.2, then 4.35. The flame's
  // root, at 5.35, is just below the rim.
  painter.lathe(base, {{0.85, 3.2}, {0.4, 3.7}, {0.62, 4}, {0.36, 4.35}}, 8, pale_stone);
  painter.lathe(base, {{0.36, 4.35}, {1.1, 4.65}, {1.4, 5.2}, {1.55, 5.3}, {1.5, 5.45}}, 10,
                rgb(0xC98A48));
  paint_flame(painter, base + y_axis * 5.35F);
}

// One stretch between two fire bowls, with a banner on a pillar in its middle.
void paint_balustrade(Painter& painter, float middle, bool saffron) {
  const vec3 base{middle, 0, terrace_edge};
  // Bowls are 16 apart, so this leaves 1 at either end, which the bowls' bases cover. The posts
  // fill the space from its top at 0.5 to the rail at 2.05.
  painter.box(base, {14, 0.5, 1.2}, sandstone);
  painter.moulding(base, {{6.85, 2.05}, {7, 2.25}, {7, 2.5}}, 6.4F, sandstone);
  // Ink is off for the thin posts only, then restored for the pillar.
  const float ink = std::exchange(painter.ink, 0);
  for (int post = 0; post < 12; ++post) {
    painter.lathe(base + x_axis * spread(post, 12, -6.2F, 6.2F),
                  {{0.2, 0.5}, {0.38, 0.95}, {0.15, 1.65}, {0.28, 2.05}}, 6, pale_stone);
  }
  painter.ink = ink;
  paint_pillar(painter, base - z_axis * 0.4F, 0.62F, 12.2F, sandstone);
  paint_finial(painter, base + vec3(0, 12.2, -0.4), 0.8F);
  paint_banner(painter, base + vec3(0, 11, 1), {2.3, 6.4}, saffron ? rgb(0xF08A24) : rgb(0xC4303C));
}

}  // namespace

void paint_terrace(Painter& painter, float left, float right) {
  // The floor needs its own light, so the dusk light and the ink are set only after it and the
  // medallion are done.
  painter.light = floor_light;
  paint_floor(painter, left, right);
  // Only the stretch that contains x = 0 gets the medallion, and it must hold the full radius of
  // 8.6.
  if (left <= 0 && right > 0) paint_medallion(painter);

  painter.light = dusk_light;
  painter.ink = 0.5F;
  for (std::size_t index = 0; index < fire_bowls.size(); ++index) {
    const float x = fire_bowls[index];
    // The left end belongs to the stretch and the right end does not, so a bowl on a shared border
    // is painted once.
    if (x < left || x >= right) continue;
    paint_fire_bowl(painter, x);
    // A bowl brings the balustrade to its right. Leaving it out at -11 opens the gateway from
    // there to 11.
    if (x != -gateway) paint_balustrade(painter, x + 8, index % 2 == 0);
  }
}

void paint_glows(Painter& painter) {
  for (const float x : fire_bowls) {
    // Placed in front of the flames, so that the haze lies over them.
    painter.glow({x, fire_height + 0.3F, terrace_edge + 1.7F}, vec2(3.6F), rgb(0xFFB050, 0.5F));
  }
}

}  // namespace gates::arena
