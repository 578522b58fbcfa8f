#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/sculpt/shape.h"

namespace gates {

// Bare triangles, on their way from a shape to a mesh.
struct Surface {
  struct Point {
    vec3 position;
    float importance = 1;  // how dearly its detail is kept; as the square of the precision
    std::size_t part = 0;
  };
  using Triangle = std::array<std::uint32_t, 3>;

  std::vector<Point> points;
  std::vector<Triangle> triangles;

  void append(const Surface& other);
  void drop_unused_points();
  // As long as twice the triangle's area.
  [[nodiscard]] vec3 normal(const Triangle& triangle) const;
};

// A closed surface with about one point in each grid cell that the shape's skin crosses.
Surface polygonise(const Shape& shape, float cell_size);

// Collapses the edges that matter least until about `triangle_count` triangles are left.
void simplify(Surface& surface, std::size_t triangle_count);

}  // namespace gates
