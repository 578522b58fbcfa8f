/*
 * Describes solids as functions that give a point's distance to the surface, negative inside, each
 * paired with bounds that enclose the solid. The free functions make basic solids, and the members
 * wrap a copy of a shape in a new function, so the shape they are called on stays as it was. Calls
 * therefore apply in the order written, the last one outermost. Many of the distances are
 * estimates. The bounds matter as much as the function, because `blend` skips parts by them, so an
 * operation that moves or swells a surface must move or widen its bounds too.
 */
#include "content/sculpt/shape.h"

#include <algorithm>
#include <array>

#include "content/drawing/curve.h"

namespace gates {
namespace {

// Equal values come out lower by a quarter of `softness`: 0 and 0 with 0.1 give -0.025. Once they
// differ by `softness` or more it is a plain minimum. The 1e-9 lets a softness of 0 work.
float smooth_min(float first, float second, float softness) {
  const float overlap = glm::max(softness - glm::abs(first - second), 0.0F);
  return glm::min(first, second) - overlap * overlap / (4 * softness + 1e-9F);
}

float smooth_max(float first, float second, float softness) {
  return -smooth_min(-first, -second, softness);
}

float smallest(vec3 values) { return glm::min(values.x, glm::min(values.y, values.z)); }

// All eight corners are moved, since a turn or a negative scale can make any of them the new
// lowest or highest.
template <class Move>
Bounds moved_bounds(const Bounds& bounds, const Move& move) {
  Bounds moved;
  for (unsigned corner = 0; corner < 8; ++corner) moved.include(move(bounds.corner(corner)));
  return moved;
}

// The outline closes itself, as the first edge runs from its last point to its first. It needs at
// least one point, and may run either way round.
float distance_to_outline(vec2 point, const std::vector<vec2>& outline) {
  float nearest = 1e9F;
  bool inside = false;
  vec2 from = outline.back();
  for (const vec2 to : outline) {
    nearest =
        glm::min(nearest, glm::distance(point, glm::mix(from, to, nearest_along(point, from, to))));
    // Counts the edges crossed on the way to the right: an odd number means inside. The first test
    // passes only edges with one end above the point and one not, so the division is never by zero
    // and a shared corner isn't counted twice.
    if ((from.y > point.y) != (to.y > point.y) &&
        point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
      inside = !inside;
    }
    from = to;
  }
  return inside ? -nearest : nearest;
}

}  // namespace

vec3 Shape::normal(vec3 point, float step) const {
  vec3 slope{0, 1e-9F, 0};
  // Four samples at the corners of a tetrahedron give the slope, where a pair along each axis
  // would take six. The corners add up to zero, so the distance at the point itself cancels out.
  for (const vec3 corner : {vec3(1, -1, -1), vec3(-1, -1, 1), vec3(-1, 1, -1), vec3(1, 1, 1)}) {
    slope += corner * (*this)(point + corner * step);
  }
  return glm::normalize(slope);
}

Shape Shape::in(const Rigid& frame) const {
  // A sample is carried back into the shape's own frame, while the bounds go forward. Turning the
  // rotation into a matrix here saves doing it at each sample.
  const Rigid back = frame.inverse();
  return {[self = *this, turn = glm::mat3_cast(back.rotation), shift = back.position](vec3 point) {
            return self(turn * point + shift);
          },
          moved_bounds(bounds_, [&](vec3 corner) { return frame * corner; })};
}

Shape Shape::at(vec3 position, vec3 degrees) const { return in({position, rotation_of(degrees)}); }

// Multiplying by the least factor keeps the distance from being overstated. A ball of radius 1
// scaled by (2, 1, 1) gives 0.5 at x = 3, where the true distance is 1. No factor may be zero.
Shape Shape::scaled(vec3 factors) const {
  return {[self = *this, factors, least = smallest(glm::abs(factors))](vec3 point) {
            return self(point / factors) * least;
          },
          moved_bounds(bounds_, [&](vec3 corner) { return corner * factors; })};
}

// Samples on the left read the right side, so whatever the shape had at negative x is gone.
Shape Shape::mirrored() const {
  Bounds both = bounds_;
  both.low.x = -both.high.x;
  return {[self = *this](vec3 point) { return self({glm::abs(point.x), point.y, point.z}); }, both};
}

Shape Shape::around(int copies) const {
  const vec3 far = glm::max(glm::abs(bounds_.low), glm::abs(bounds_.high));
  const float radius = glm::length(vec2(far.x, far.z));
  const float sector = 2 * pi / static_cast<float>(copies);
  // Folds each sample into the sector centred on +z, so the shape should be modelled there. With 6
  // copies a sector is 60 degrees, and a sample at 100 degrees reads the shape at -20.
  return {[self = *this, sector](vec3 point) {
            float angle = glm::atan(point.x, point.z);
            angle -= glm::round(angle / sector) * sector;
            const float out = glm::length(vec2(point.x, point.z));
            return self({out * glm::sin(angle), point.y, out * glm::cos(angle)});
          },
          {{-radius, bounds_.low.y, -radius}, {radius, bounds_.high.y, radius}}};
}

// The bounds grow by 30% more than the amount, because where the distance is understated the
// surface moves further than `amount`.
Shape Shape::grown(float amount) const {
  return {[self = *this, amount](vec3 point) { return self(point) - amount; },
          bounds_.grown(amount * 1.3F)};
}

// `most` must be no less than the largest value `amount` returns, because the bounds know nothing
// else of it.
Shape Shape::grown(float most, Field amount) const {
  return {[self = *this, by = std::move(amount)](vec3 point) { return self(point) - by(point); },
          bounds_.grown(most * 1.3F)};
}

// The wall lies inside the old surface, so the bounds still hold. For a thickness of 0.1, depths
// of 0 and 0.1 become the two faces, and a depth of 0.2 is 0.1 outside.
Shape Shape::hollowed(float thickness) const {
  return {[self = *this, half = thickness / 2](vec3 point) {
            return glm::abs(self(point) + half) - half;
          },
          bounds_};
}

Shape Shape::without(const Shape& other, float softness) const {
  return {
      [=, self = *this](vec3 point) { return smooth_max(self(point), -other(point), softness); },
      bounds_};
}

Shape Shape::within(const Shape& other, float softness) const {
  return {[=, self = *this](vec3 point) { return smooth_max(self(point), other(point), softness); },
          {glm::max(bounds_.low, other.bounds_.low), glm::min(bounds_.high, other.bounds_.high)}};
}

// Keeps the side that `direction` points to, where the dot product is negative. A half space is
// endless, so it borrows this shape's bounds and leaves them unchanged.
Shape Shape::beyond(vec3 point, vec3 direction, float softness) const {
  const auto half_space = [point, unit = glm::normalize(direction)](vec3 sample) {
    return glm::dot(point - sample, unit);
  };
  return within({half_space, bounds_}, softness);
}

Shape Shape::between(float low_y, float high_y, float softness) const {
  Bounds slab = bounds_;
  slab.low.y = low_y;
  slab.high.y = high_y;
  return within({[=](vec3 point) { return glm::max(low_y - point.y, point.y - high_y); }, slab},
                softness);
}

Shape blend(float softness, std::vector<Shape> shapes) {
  Bounds bounds;
  for (const Shape& shape : shapes) {
    bounds.include(shape.bounds().low);
    bounds.include(shape.bounds().high);
  }
  return {[softness, parts = std::move(shapes)](vec3 point) {
            float nearest = 1e3F;
            for (const Shape& part : parts) {
              const float at_least = part.distance_to_bounds(point);
              // A part whose box is further off than `nearest + softness` can't change the result.
              // A point inside a box always has its part evaluated, even when `nearest` is already
              // far below zero.
              if (at_least > 0 && at_least > nearest + softness) continue;
              // The surface can't be nearer than its box, so this corrects a part that understates
              // its distance.
              const float distance = at_least > 0 ? glm::max(part(point), at_least) : part(point);
              nearest = smooth_min(nearest, distance, softness);
            }
            return nearest;
          },
          bounds.grown(softness / 2)};
}

Shape ball(vec3 centre, float radius) {
  return {[=](vec3 point) { return glm::distance(point, centre) - radius; },
          {centre - radius, centre + radius}};
}

Shape egg(vec3 centre, vec3 radii, vec3 degrees) {
  const auto field = [radii](vec3 point) {
    const float level = glm::length(point / radii);
    // At the very centre the formula below would divide zero by zero. With equal radii the formula
    // is exact: radii of 2 at a distance of 3 give 1.5 * 0.5 / 0.75 = 1.
    if (level < 1e-4F) return -smallest(radii);
    return level * (level - 1) / glm::length(point / (radii * radii));
  };
  return Shape(field, {-radii, radii}).at(centre, degrees);
}

Shape block(vec3 centre, vec3 half_size, float rounding, vec3 degrees) {
  // The core is smaller by the rounding, which is given back at the end, so the block keeps its
  // full size. The rounding must not exceed the smallest half size.
  const auto field = [core = half_size - rounding, rounding](vec3 point) {
    const vec3 out = glm::abs(point) - core;
    return glm::length(glm::max(out, 0.0F)) + glm::min(-smallest(-out), 0.0F) - rounding;
  };
  return Shape(field, {-half_size, half_size}).at(centre, degrees);
}

Shape rod(vec4 from, vec4 to) {
  return {[=](vec3 point) {
            const vec4 axis = glm::mix(from, to, nearest_along(point, vec3(from), vec3(to)));
            return glm::distance(point, vec3(axis)) - axis.w;
          },
          {glm::min(vec3(from) - from.w, vec3(to) - to.w),
           glm::max(vec3(from) + from.w, vec3(to) + to.w)}};
}

Shape strand(const std::vector<vec4>& points, vec3 squash) {
  const std::vector<vec4> curve = smooth_curve(points, 4);
  const vec4 stretch{squash, 1};
  std::vector<Shape> pieces;
  for (std::size_t index = 1; index < curve.size(); ++index) {
    // Positions are divided by `squash` here and multiplied by it at the end, so the path stays
    // where it was given and only the thickness is squashed.
    pieces.push_back(rod(curve[index - 1] / stretch, curve[index] / stretch));
  }
  return blend(0, std::move(pieces)).scaled(squash);
}

// Lies flat around the y axis. `radius` runs to the middle of the tube and `thickness` is the
// tube's own radius, so 1 and 0.1 reach out to 1.1.
Shape ring(float radius, float thickness) {
  const vec3 extent{radius + thickness, thickness, radius + thickness};
  return {[=](vec3 point) {
            return glm::length(vec2(glm::length(vec2(point.x, point.z)) - radius, point.y)) -
                   thickness;
          },
          {-extent, extent}};
}

Shape plate(const std::vector<vec2>& outline, float thickness) {
  Bounds bounds;
  for (const vec2 corner : outline) bounds.include({corner, 0});
  return {[outline, half = thickness / 2](vec3 point) {
            // Rounds the rim: with a thickness of 0.2 it bulges 0.05 beyond the outline, and the
            // faces are flat from 0.05 inside it.
            const float flat = glm::max(distance_to_outline(point, outline) + half / 2, 0.0F);
            return glm::length(vec2(flat, point.z)) - half;
          },
          bounds.grown(thickness)};
}

Shape turned(const std::vector<vec2>& profile) {
  Bounds bounds;
  std::vector<vec2> outline = profile;
  // The profile's x is a radius. Its mirror image is added in reverse to close the outline across
  // the axis, so no edge runs along the axis itself. The profile (1, 0), (1, 2) gives a solid
  // cylinder.
  for (auto point = profile.rbegin(); point != profile.rend(); ++point) {
    outline.emplace_back(-point->x, point->y);
    bounds.include({point->x, point->y, point->x});
    bounds.include({-point->x, point->y, -point->x});
  }
  return {[outline](vec3 point) {
            return distance_to_outline({glm::length(vec2(point.x, point.z)), point.y}, outline);
          },
          bounds};
}

Shape tent(const Shape& under, float low, float high, float flare) {
  constexpr int sides = 40;
  constexpr int levels = 8;
  constexpr float step = 0.01F;
  std::array<vec3, sides> outward;
  for (int side = 0; side < sides; ++side) {
    // Counting to `sides + 1` leaves out 360 degrees, which would repeat 0, so the directions are
    // 9 degrees apart.
    outward[side] = rotation_of({0, spread(side, sides + 1, 0, 360), 0}) * z_axis;
  }

  // For each level, from the top down: how far out each side of its outline lies.
  std::array<std::array<float, sides>, levels> reach{};
  const float furthest =
      glm::length(glm::max(-under.bounds().low, under.bounds().high) * vec3(1, 0, 1));
  const float widening = flare * (high - low) / (levels - 1);
  for (int level = 0; level < levels; ++level) {
    for (int side = 0; side < sides && level > 0; ++side) {
      // A level starts from the one above plus the flare, so with a flare of zero or more the tent
      // never narrows on its way down.
      reach[level][side] = reach[level - 1][side] + widening;
    }
    const vec3 centre = y_axis * spread(level, levels, high, low);
    for (const vec3 ray : outward) {
      float out = furthest;
      while (out > 0 && under(centre + ray * out) > 0) out -= step;
      for (int side = 0; side < sides; ++side) {
        // A hit pushes out each side that it lies beyond. The outline thus becomes convex, and
        // spans a gap such as the one between two legs.
        reach[level][side] = glm::max(reach[level][side], out * glm::dot(ray, outward[side]));
      }
    }
  }

  const float widest = std::ranges::max(reach.back());
  const auto field = [=](vec3 point) {
    const float down = saturate((high - point.y) / (high - low)) * (levels - 1);
    // Held to the last level but one, so `level + 1` exists at the bottom too. Above `high` and
    // below `low` the end outlines simply carry on, and only the bounds stop there.
    const int level = glm::min(static_cast<int>(down), levels - 2);
    float distance = -widest;
    for (int side = 0; side < sides; ++side) {
      const float out =
          glm::mix(reach[level][side], reach[level + 1][side], down - static_cast<float>(level));
      distance = glm::max(distance, glm::dot(point, outward[side]) - out);
    }
    return distance * 0.85F;  // Its sides slope, so they are nearer than that.
  };
  return {field, {{-widest, low, -widest}, {widest, high, widest}}};
}

}  // namespace gates
