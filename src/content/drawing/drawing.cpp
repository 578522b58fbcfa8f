/*
 * Makes flat figures as lists of convex polygons, which can be joined or cut to a convex window.
 * Cutting turns the window into inward edges through `edges_of` and clips each polygon by one edge
 * after another, dropping what has fewer than three corners left.
 */
#include "content/drawing/drawing.h"

#include "content/drawing/curve.h"

namespace gates {

Drawing oval(vec2 centre, vec2 radii, int sides) {
  std::vector<vec2> corners;
  for (int side = 0; side < sides; ++side) {
    // One more than `sides` is asked for, so that the first corner is not repeated at the full
    // turn: ten sides stop at 324 degrees.
    const float angle = spread(side, sides + 1, 0, 2 * pi);
    corners.push_back(centre + radii * vec2(glm::cos(angle), glm::sin(angle)));
  }
  return {corners};
}

Drawing stroke(const std::vector<vec3>& points) {
  const std::vector<vec3> curve = smooth_curve(points, 2);
  const auto half_width = [&](std::size_t index) {
    const vec2 ahead =
        curve[glm::min(index + 1, curve.size() - 1)] - curve[index > 0 ? index - 1 : 0];
    return glm::normalize(vec2(-ahead.y, ahead.x)) * glm::max(curve[index].z, 0.001F);
  };
  Drawing pieces;
  for (std::size_t index = 1; index < curve.size(); ++index) {
    const vec2 from = curve[index - 1];
    const vec2 to = curve[index];
    pieces.push_back({from - half_width(index - 1), to - half_width(index), to + half_width(index),
                      from + half_width(index - 1)});
  }
  return pieces;
}

Drawing together(const std::vector<Drawing>& drawings) {
  Drawing all;
  for (const Drawing& drawing : drawings) all.insert(all.end(), drawing.begin(), drawing.end());
  return all;
}

Drawing clipped(const Drawing& drawing, const std::vector<vec2>& window) {
  Drawing inside;
  for (std::vector<vec2> polygon : drawing) {
    for (const vec3 edge : edges_of(window)) {
      polygon = clip_polygon(polygon, [&](vec2 corner) { return glm::dot(edge, vec3(corner, 1)); });
    }
    if (polygon.size() >= 3) inside.push_back(polygon);
  }
  return inside;
}

std::vector<vec3> edges_of(const std::vector<vec2>& polygon) {
  vec2 centre{0};
  for (const vec2 corner : polygon) centre += corner / static_cast<float>(polygon.size());
  std::vector<vec3> edges;
  vec2 from = polygon.back();
  for (const vec2 to : polygon) {
    vec2 inward{from.y - to.y, to.x - from.x};
    // Flipped towards the centre where needed, so the polygon may run either way round.
    if (glm::dot(inward, centre - from) < 0) inward = -inward;
    // The normal keeps the edge's length, so heights are distances times that length; clipping
    // needs only their signs and ratio. Corners that coincide give no edge.
    if (glm::length(inward) > 1e-5F) edges.emplace_back(inward, -glm::dot(inward, from));
    from = to;
  }
  return edges;
}

}  // namespace gates
