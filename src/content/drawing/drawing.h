#pragma once

#include <vector>

#include "engine/math.h"

namespace gates {

// A flat figure, as convex polygons.
using Drawing = std::vector<std::vector<vec2>>;

Drawing oval(vec2 centre, vec2 radii, int sides = 10);
// A smooth brush stroke through points given as x, y and half the width.
Drawing stroke(const std::vector<vec3>& points);
Drawing together(const std::vector<Drawing>& drawings);
// What lies inside a convex polygon.
Drawing clipped(const Drawing& drawing, const std::vector<vec2>& window);

// The edges of a convex polygon, each as an inward normal and an offset: `dot(edge, {x, y, 1})`
// is positive on the inner side.
std::vector<vec3> edges_of(const std::vector<vec2>& polygon);

// The part of a convex polygon, of any kind of corner, where `height` is positive.
template <class Corner, class Height>
std::vector<Corner> clip_polygon(const std::vector<Corner>& polygon, const Height& height) {
  std::vector<Corner> kept;
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const Corner& from = polygon[index];
    const Corner& to = polygon[(index + 1) % polygon.size()];
    const float start = height(from);
    const float end = height(to);
    if (start > 0) kept.push_back(from);
    if ((start > 0) != (end > 0)) kept.push_back(glm::mix(from, to, start / (start - end)));
  }
  return kept;
}

}  // namespace gates
