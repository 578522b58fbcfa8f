#pragma once

#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/math.h"

namespace gates {

// A smooth curve through the points, as a line with `pieces` pieces between each two of them.
template <class Point>
std::vector<Point> smooth_curve(const std::vector<Point>& points, int pieces) {
  if (points.size() < 3) return points;
  std::vector<Point> curve;
  for (std::size_t index = 0; index + 1 < points.size(); ++index) {
    const Point& from = points[index];
    const Point& to = points[index + 1];
    const Point before = index > 0 ? points[index - 1] : from * 2.0F - to;
    const Point after = index + 2 < points.size() ? points[index + 2] : to * 2.0F - from;
    for (int piece = 0; piece < pieces; ++piece) {
      const float along = static_cast<float>(piece) / static_cast<float>(pieces);
      curve.push_back(glm::catmullRom(before, from, to, after, along));
    }
  }
  curve.push_back(points.back());
  return curve;
}

// How far along the segment, from 0 to 1, its nearest point to `point` lies.
template <class Point>
float nearest_along(Point point, Point from, Point to) {
  const Point span = to - from;
  return saturate(glm::dot(point - from, span) / glm::max(glm::dot(span, span), 1e-9F));
}

// The `index`th of `count` values spread evenly from `first` to `last`.
inline float spread(int index, int count, float first = 0, float last = 1) {
  if (count < 2) return (first + last) / 2;
  return glm::mix(first, last, static_cast<float>(index) / static_cast<float>(count - 1));
}

// The same value from 0 to 1 for the same seed, and unlike its neighbours'.
inline float scatter(int seed) {
  auto bits = static_cast<std::uint32_t>(seed) * 0x9E3779B9U + 0x7F4A7C15U;
  bits = (bits ^ (bits >> 15U)) * 0x85EBCA6BU;
  bits = (bits ^ (bits >> 13U)) * 0xC2B2AE35U;
  return static_cast<float>(bits >> 8U) / (1U << 24U);
}

inline float scatter(int seed, float low, float high) { return glm::mix(low, high, scatter(seed)); }

}  // namespace gates
