// The great gate behind the terrace, and the courts to either side of it.

#include <utility>

#include "content/arena/dusk.h"
#include "content/drawing/curve.h"

namespace gates::arena {
namespace {

constexpr float platform = 2.1F;
constexpr float half_opening = 4.3F;
constexpr float spring = 8.2F;  // the height at which the arch begins
constexpr float cornice = 13.6F;
constexpr float front = 2.5F;

// `gleam` lets some of its own colour through the dusk.
void carve(Painter& painter, const Drawing& drawing, Colour colour, float z, float gleam = 0) {
  // The whole drawing takes one light sample, at its first point. The light works in arena
  // coordinates, so the painter's origin must be set before this is called.
  const Colour lit = dusk_light(colour, painter.origin + vec3(drawing.front().front(), z), z_axis);
  painter.flat(drawing, glm::mix(lit, colour, gleam), z);
}

// A pointed arch, from its right foot at a `share` of 0 up to its tip at 1.
vec2 arch_point(float share, vec2 size) {
  // At 0 this gives (1, 0) and at 1 it gives (0, 1), times the size. The fifth power adds little
  // until the end (about 0.007 at half way), then pulls the round arch up to a point.
  const float angle = share * pi / 2;
  return vec2(glm::cos(angle), 0.78F * glm::sin(angle) + 0.22F * glm::pow(share, 5.0F)) * size;
}

// `foot` is the middle of the sill, size.x half the width and size.y the full height. The sides
// are straight up to 0.62 of the height.
Drawing niche(vec2 foot, vec2 size) {
  std::vector<vec2> outline{foot - vec2(size.x, 0), foot + vec2(size.x, 0)};
  for (const vec2 point :
       {vec2(1, 0.62), vec2(0.65, 0.84), vec2(0, 1), vec2(-0.65, 0.84), vec2(-1, 0.62)}) {
    outline.push_back(foot + point * size);
  }
  return {outline};
}

void lit_window(Painter& painter, vec2 foot, vec2 size, float z) {
  // The frame shows 0.18 at either side, 0.12 below and 0.28 above. The pane skips carve, so the
  // dusk does not dim it, and the small steps in z keep it in front.
  carve(painter, niche(foot - vec2(0, 0.12), size + vec2(0.18, 0.4)), rgb(0x6A3448), z + 0.04F);
  painter.flat(niche(foot, size), lamplight, z + 0.08F);
}

void rosette(Painter& painter, vec2 centre, float radius, float z) {
  carve(painter, oval(centre, vec2(radius), 12), rgb(0x7A3C4C), z + 0.04F);
  carve(
      painter,
      together({oval(centre, vec2(0.85, 0.3) * radius, 4),
                oval(centre, vec2(0.3, 0.85) * radius, 4), oval(centre, vec2(0.42F * radius), 8)}),
      brass, z + 0.08F, 0.45F);
}

// The wall over the opening, cut to a scalloped arch with a gilt edge.
void paint_arch(Painter& painter) {
  constexpr int steps = 20;
  const vec2 size{half_opening, 3.7};
  for (const float side : {-1.0F, 1.0F}) {
    // An `out` of 0 follows the scallops, which bite up to 0.42 inwards; other values give a
    // smooth line that far outside the arch. With 4.5 half waves the bite is deepest at the foot
    // and nothing at the tip, so the two sides join in one whole lobe.
    const auto edge = [&](int step, float out) {
      const float share = spread(step, steps + 1);
      const float scallop = out == 0 ? 0.42F * (glm::abs(glm::sin(share * pi * 4.5F)) - 1) : out;
      const vec2 point = arch_point(share, size + scallop);
      return vec2(point.x * side, point.y + spring);
    };
    for (int step = 0; step < steps; ++step) {
      const vec2 from = edge(step, 0.1F);
      const vec2 to = edge(step + 1, 0.1F);
      // The wall starts 0.1 outside the arch and 0.2 behind the gilt band, which covers its lower
      // edge. The band runs from the scallops to 0.3, and a dark one from there to 0.5.
      carve(painter, {{from, to, {to.x, cornice}, {from.x, cornice}}}, red_stone, front - 0.2F);
      carve(painter, {{edge(step, 0), edge(step + 1, 0), edge(step + 1, 0.3F), edge(step, 0.3F)}},
            brass, front, 0.45F);
      carve(painter,
            {{edge(step, 0.3F), edge(step + 1, 0.3F), edge(step + 1, 0.5F), edge(step, 0.5F)}},
            rgb(0x6A3448), front);
    }
    rosette(painter, {3.3F * side, 12.4}, 0.62F, front);
  }
}

void paint_pier(Painter& painter, float side) {
  // The shaft is 3.4 to either side of this, so its inner face is exactly at half_opening.
  const float x = side * (half_opening + 3.4F);
  // The 0.9 is taken off the half depth, so the shaft's face is at 3.4 - 0.9 = 2.5, which is
  // `front`. The niches and windows below are laid just before that face.
  painter.moulding(
      {x, platform, 0},
      {{3.8, 0}, {3.8, 0.6}, {3.55, 0.9}, {3.7, 1.4}, {3.4, 1.7}, {3.4, cornice - platform}}, 0.9F,
      sandstone);
  for (const float offset : {-2.65F, 2.65F}) {
    paint_pillar(painter, {x + offset, platform, front + 0.9F}, 0.52F, cornice - platform - 0.3F,
                 pale_stone);
  }
  carve(painter, niche({x, 4.2}, {1.55, 5.6}), brass, front + 0.03F, 0.3F);
  carve(painter, niche({x, 4.4}, {1.3, 5.05}), rgb(0x5E3050), front + 0.06F);
  painter.lathe({x, 4.4, front + 0.3F}, {{0.7, 0}, {0.2, 0.5}, {0.2, 1.5}, {0.75, 1.9}}, 6, brass);
  painter.flat(niche({x, 6.3}, {0.32, 1.1}), lamplight, front + 0.4F);
  for (const float offset : {-1.15F, 0.0F, 1.15F}) {
    lit_window(painter, {x + offset, 10.7}, {0.3, 1.4}, front);
  }

  // A leaf of the door, standing open.
  const vec3 hinge{side * (half_opening - 0.45F), platform, -1};
  // The leaf reaches from 3.35 to 4.35 and so enters the pier by 0.05, leaving no gap at the
  // hinge. Its bands are slightly wider and deeper, to stand out from it.
  painter.box(hinge, {1, 8.6, 3}, rgb(0x7A4638));
  for (int band = 0; band < 4; ++band) {
    painter.box(hinge + y_axis * spread(band, 4, 1, 6.6F), {1.08, 0.25, 3.1}, brass);
  }
}

// A sweep of tiles on a row of brackets.
void paint_eave(Painter& painter, vec3 base, float half_width, float half_depth) {
  // The brackets are drawn without ink, and the caller's value is put back before the tiles.
  const float ink = std::exchange(painter.ink, 0);
  const int brackets = static_cast<int>(half_width * 1.6F);
  for (int index = 0; index < brackets; ++index) {
    painter.box(base + vec3(spread(index, brackets, 0.4F - half_width, half_width - 0.4F), -0.5,
                            half_depth),
                {0.42, 0.5, 0.9}, pale_stone);
  }
  painter.ink = ink;
  // Taking off the difference between the half width and half depth gives the eave its own depth.
  // Both mouldings use it, so that they meet at 0.2.
  painter.moulding(base, {{half_width + 1.2F, 0}, {half_width + 1.3F, 0.2}},
                   half_width - half_depth, brass);
  painter.moulding(base,
                   {{half_width + 1.3F, 0.2}, {half_width + 0.1F, 0.65}, {half_width - 0.7F, 1.4}},
                   half_width - half_depth, roof_tiles);
}

void paint_dome(Painter& painter, vec3 base, float radius) {
  std::vector<vec2> profile{{0.9, 0}, {1.02, 0.3}, {0.92, 0.66}, {0.6, 0.98}, {0.14, 1.2}};
  for (vec2& point : profile) point *= radius;
  painter.lathe(base, profile, 12, pale_stone);
  // Starts at 1.15 radii, just below the dome's top at 1.2, so that it does not float.
  paint_finial(painter, base + y_axis * radius * 1.15F, radius * 0.36F);
}

void paint_tower(Painter& painter) {
  float height = cornice;
  paint_eave(painter, y_axis * height, 11.2F, front + 0.4F);
  // Each storey's box starts 1 above `height`, inside the eave below it, and is 2.7 tall. It ends
  // 0.1 above the next eave, which starts 3.6 up: at 17.2, then at 20.8.
  for (const float half_width : {7.4F, 4.8F}) {
    painter.box(y_axis * (height + 1), {half_width * 2, 2.7, 4}, red_stone);
    const int windows = static_cast<int>(half_width);
    for (int index = 0; index < windows; ++index) {
      // A z of 2 is the front face of the box, which is 4 deep.
      lit_window(painter,
                 {spread(index, windows, 1.2F - half_width, half_width - 1.2F), height + 1.7F},
                 {0.32, 1.1}, 2);
    }
    height += 3.6F;
    paint_eave(painter, y_axis * height, half_width, 2);
  }
  paint_dome(painter, y_axis * (height + 1.2F), 2.8F);
  for (const float side : {-1.0F, 1.0F}) {
    painter.box({side * 9.7F, cornice + 1, 1}, {2, 1.5, 2}, sandstone);
    paint_dome(painter, {side * 9.7F, cornice + 2.5F, 1}, 1.25F);
  }
}

void paint_pavilion(Painter& painter, vec3 base, float size) {
  // Origin and scale are replaced, not added to, and are left set, so `base` is in arena
  // coordinates and whatever is painted next must set its own.
  painter.origin = base;
  painter.scale = size;
  painter.moulding(vec3(0), {{5.2, 0}, {5.2, 2.4}, {4.7, 2.8}, {4.7, 3.4}}, 1.5F, sandstone);
  // The parts stack without gaps: pillars from 3.4 to 9.4, the beam from there to 10.3, then the
  // eave. The brass shape hangs from the beam down to 5.7.
  for (const float x : {-3.5F, 3.5F}) {
    for (const float z : {-2.2F, 2.2F}) paint_pillar(painter, {x, 3.4, z}, 0.42F, 6, pale_stone);
  }
  painter.box(y_axis * 9.4F, {8.2, 0.9, 5.4}, red_stone);
  paint_eave(painter, y_axis * 10.3F, 4, 2.6F);
  paint_dome(painter, y_axis * 11.5F, 2.9F);
  painter.lathe(vec3(0), {{1.35, 5.7}, {1.05, 6.2}, {0.9, 7.5}, {0.5, 8.1}, {0.1, 8.3}, {0.1, 9.4}},
                10, brass);
}

void paint_tree(Painter& painter, vec3 base, float size, int seed) {
  painter.origin = base;
  painter.scale = size;
  const float lean = scatter(seed, -1.5F, 1.5F);
  // Both branches leave the trunk at or near its bend, so they follow the lean.
  carve(painter,
        together({stroke({{0, 0, 0.7}, {lean, 4, 0.45}, {-lean * 0.5F, 9, 0.2}}),
                  stroke({{lean, 4, 0.3}, {lean + 2.4F, 6, 0.2}, {4, 8, 0.08}}),
                  stroke({{lean, 3.6, 0.3}, {lean - 2.4F, 5.6, 0.2}, {-4, 7.4, 0.08}})}),
        rgb(0x54344A), 0);
  int layer = 0;
  // The seeds do not depend on the layer, so the three colours repeat the same clumps. Each later
  // layer is smaller, higher, further left and nearer, and keeps more of its own colour, which
  // makes it a highlight on the one before.
  for (const Colour blossom : {rgb(0x9A4670), rgb(0xE06888), rgb(0xFFA8A0)}) {
    const auto lift = static_cast<float>(layer++);
    for (int clump = 0; clump < 13; ++clump) {
      const float across = scatter(seed + clump * 3, -1, 1);
      // The factor 1 - across * across rounds the crown: clumps at its edges stay at 7.4, and
      // those in the middle can be up to 4 higher.
      const vec2 centre{
          across * 4.8F - lift * 0.25F,
          7.4F + (1 - across * across) * scatter(seed + clump * 3 + 1, 0, 4) + lift * 0.42F};
      carve(painter,
            oval(centre,
                 vec2(1.9, 1.05) * (1 - lift * 0.24F) * scatter(seed + clump * 3 + 2, 0.7F, 1.1F)),
            blossom, 0.1F + lift * 0.1F, 0.12F + 0.16F * lift);
    }
  }
}

}  // namespace

void paint_gate(Painter& painter) {
  painter.light = dusk_light;
  painter.origin = {0, 0, gate_depth};
  // With the origin at the gate, this ground runs from the terrace's edge, 29 in front, to 8
  // behind.
  painter.face({{-130, -0.05, terrace_edge - gate_depth},
                {130, -0.05, terrace_edge - gate_depth},
                {130, -0.05, -8},
                {-130, -0.05, -8}},
               rgb(0x9A7C90));
  painter.ink = 0.4F;
  for (int step = 0; step < 5; ++step) {
    // Six places for five steps, each a fifth of the platform high, so the top one starts at 1.68
    // and ends at 2.1, where the piers stand.
    painter.box({0, spread(step, 6, 0, platform), 2},
                {spread(step, 5, 30, 25), platform / 5, spread(step, 5, 20, 9)},
                step % 2 == 0 ? sandstone : pale_stone);
  }
  paint_pier(painter, -1);
  paint_pier(painter, 1);
  paint_arch(painter);
  paint_tower(painter);
}

void paint_court(Painter& painter, float side) {
  painter.light = dusk_light;
  painter.origin = {0, 0, gate_depth};
  for (int bay = 0; bay < 28; ++bay) {
    // Bays are 4 wide. The first starts at 11, just inside the pier's outer face at 11.1, and the
    // last ends at 123.
    const float x = side * (13 + 4 * static_cast<float>(bay));
    painter.box({x, 0, 0}, {4, 3.7, 1}, shaded(sandstone, 0.9F));
    carve(painter, niche({x, 0.7}, {1.1, 2.5}), rgb(0x86506A), 0.55F);
    // Merlons are 2 apart, within a bay and across the join to the next.
    for (const float merlon : {-1.0F, 1.0F}) {
      carve(painter, niche({x + merlon, 3.7}, {0.72, 1.1}), pale_stone, 0.5F);
    }
  }
  painter.ink = 0.4F;
  // Different seeds keep the two courts from mirroring each other. A tree uses 39 numbers, so the
  // second one's offset of 50 does not overlap.
  const int seed = side > 0 ? 100 : 300;
  // The pavilions and trees replace the origin, so they come after the wall, which needs it at the
  // gate.
  paint_pavilion(painter, {side * 39, 0, -31}, 1);
  paint_pavilion(painter, {side * 76, 0, -36}, 0.85F);
  paint_tree(painter, {side * 21.5F, 0, -36}, 0.95F, seed);
  paint_tree(painter, {side * 56, 0, -33}, 1.15F, seed + 50);
}

}  // namespace gates::arena
