/*
 * Turns flat figures and solids into coloured triangles, collected until `finish` copies them into
 * a mesh. The surface goes through `polygon`, which applies `origin` and `scale`; solids are first
 * made into rings of corners, which `loft` joins and `face` lights facet by facet. Solids with ink
 * also get a hull with vertices of its own, whose indices are kept apart so that they can follow
 * the surface as one range. The public settings are read at each call, so set them before drawing,
 * and `light` before any solid.
 */
#include "content/drawing/painter.h"

#include <algorithm>

#include "content/drawing/curve.h"

namespace gates {

void Painter::polygon(const std::vector<Corner>& corners) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (const Corner& corner : corners) {
    const auto index = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({.position = placed(corner.position),
                         .colour = to_bytes(corner.colour),
                         .sway = to_byte(corner.sway),
                         .flicker = to_byte(corner.flicker)});
    // A fan round the first corner, which is why the corners must be convex: five of them give
    // three triangles.
    if (index >= first + 2) surface_.insert(surface_.end(), {first, index - 1, index});
  }
}

void Painter::face(const std::vector<vec3>& corners, Colour colour) {
  // The cross product of the diagonals, so a quad with two corners in one place, as at the tip of
  // a cone, still gets a normal. A facet shrunk to a line or a point is dropped.
  const vec3 across = glm::cross(corners[2] - corners[0], corners.back() - corners[1]);
  if (glm::length(across) < 1e-6F) return;
  const vec3 normal = glm::normalize(across);
  if (normal.z < -0.6F) return;  // The camera is always in front.
  std::vector<Corner> lit;
  lit.reserve(corners.size());
  for (const vec3 corner : corners) lit.push_back({corner, light(colour, placed(corner), normal)});
  polygon(lit);
}

void Painter::flat(const Drawing& drawing, Colour colour, float z) {
  for (const auto& outline : drawing) {
    std::vector<Corner> corners;
    float area = 0;
    vec2 from = outline.back();
    for (const vec2 to : outline) {
      corners.push_back({{to, z}, colour});
      // Sums to twice the signed area, negative for a clockwise outline, which is then reversed
      // because `polygon` wants it anticlockwise.
      area += from.x * to.y - from.y * to.x;
      from = to;
    }
    if (area < 0) std::ranges::reverse(corners);
    polygon(corners);
  }
}

void Painter::glow(vec3 centre, vec2 radii, Colour colour) {
  const std::vector<vec2> edge = oval(vec2(0), radii, 16).front();
  // At 0.45 of the radius three tenths of the opacity are left, so the core falls off steeply and
  // the rim gently.
  const Colour dim{vec3(colour), colour.a * 0.3F};
  const Colour clear{vec3(colour), 0};
  vec3 from{edge.back(), 0};
  for (const vec2 corner : edge) {
    const vec3 to{corner, 0};
    const Corner inner_from{centre + from * 0.45F, dim};
    const Corner inner_to{centre + to * 0.45F, dim};
    polygon({{centre, colour}, inner_from, inner_to});
    polygon({inner_from, {centre + from, clear}, {centre + to, clear}, inner_to});
    from = to;
  }
}

void Painter::lathe(vec3 base, const std::vector<vec2>& profile, int sides, Colour colour) {
  std::vector<Ring> rings;
  for (const vec2 point : profile) {
    Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      // The half step puts a flat side, not a corner, towards the front: four sides have their
      // corners at 45, 135, 225 and 315 degrees.
      const float angle = 2 * pi * (static_cast<float>(side) + 0.5F) / static_cast<float>(sides);
      ring.push_back(base + vec3(glm::sin(angle) * point.x, point.y, glm::cos(angle) * point.x));
    }
  }
  loft(rings, colour);
}

void Painter::moulding(vec3 base, const std::vector<vec2>& profile, float less_deep,
                       Colour colour) {
  std::vector<Ring> rings;
  for (const vec2 point : profile) {
    const float x = point.x;
    const float z = glm::max(x - less_deep, 0.02F);
    rings.push_back({base + vec3(-x, point.y, z), base + vec3(x, point.y, z),
                     base + vec3(x, point.y, -z), base + vec3(-x, point.y, -z)});
  }
  loft(rings, colour);
}

void Painter::box(vec3 base, vec3 size, Colour colour) {
  // Half the difference brings out the right depth: a width of 4 and a depth of 2 give half-widths
  // of 2 and 2 - 1 = 1.
  moulding(base, {{size.x / 2, 0}, {size.x / 2, size.y}}, (size.x - size.z) / 2, colour);
}

void Painter::loft(const std::vector<Ring>& rings, Colour colour) {
  const std::size_t sides = rings.front().size();
  for (std::size_t level = 1; level < rings.size(); ++level) {
    const Ring& low = rings[level - 1];
    const Ring& high = rings[level];
    for (std::size_t side = 0; side < sides; ++side) {
      const std::size_t next = (side + 1) % sides;
      face({low[side], low[next], high[next], high[side]}, colour);
    }
  }
  face(rings.back(), colour);
  // Rings run anticlockwise seen from above, so the bottom one is reversed to face down.
  face({rings.front().rbegin(), rings.front().rend()}, colour);
  if (ink > 0) add_ink_hull(rings, colour);
}

// Facets have no shared corners to swell an outline from, so it gets a smooth hull of its own.
void Painter::add_ink_hull(const std::vector<Ring>& rings, Colour colour) {
  const auto sides = static_cast<std::uint32_t>(rings.front().size());
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (std::uint32_t level = 0; level < rings.size(); ++level) {
    const Ring& ring = rings[level];
    // Tilts the normals down at the bottom ring and up at the top one, so that the hull swells
    // past the ends too.
    const float up = (level + 1 == rings.size() ? 0.8F : 0) - (level == 0 ? 0.8F : 0);
    for (std::uint32_t side = 0; side < sides; ++side) {
      const std::uint32_t next = (side + 1) % sides;
      const vec3 along = glm::normalize(ring[next] - ring[side]) +
                         glm::normalize(ring[side] - ring[(side + sides - 1) % sides]);
      vertices_.push_back({.position = placed(ring[side]),
                           .normal = glm::normalize(glm::cross(along, y_axis)) + y_axis * up,
                           .colour = to_bytes(colour),
                           .ink = to_byte(ink)});
      if (level == 0) continue;
      const std::uint32_t high = first + level * sides;
      const std::uint32_t low = high - sides;
      hulls_.insert(hulls_.end(),
                    {low + side, low + next, high + next, low + side, high + next, high + side});
    }
  }
}

Mesh Painter::finish() const {
  Mesh mesh;
  mesh.vertices = vertices_;
  mesh.indices = surface_;
  mesh.indices.insert(mesh.indices.end(), hulls_.begin(), hulls_.end());
  mesh.surface = {0, static_cast<std::uint32_t>(surface_.size())};
  mesh.outlined = {mesh.surface.count, static_cast<std::uint32_t>(hulls_.size())};
  return mesh;
}

}  // namespace gates
