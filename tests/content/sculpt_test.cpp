#include <gtest/gtest.h>

#include <map>

#include "content/sculpt/surface.h"

namespace gates {
namespace {

TEST(Sculpting, ASimplifiedSurfaceIsClosedFacesOutAndLiesOnItsShape) {
  const Shape shape =
      blend(0.2F, {ball(vec3(0), 0.6F), ring(0.9F, 0.2F).at({0.8, 0, 0}, {30, 0, 0})});
  Surface surface = polygonise(shape, 0.05F);
  ASSERT_GT(surface.triangles.size(), 5000);
  simplify(surface, 800);
  EXPECT_LE(surface.triangles.size(), 800);

  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  for (const auto& triangle : surface.triangles) {
    const vec3 corner = surface.points[triangle[0]].position;
    EXPECT_NEAR(shape(corner), 0, 0.03);
    EXPECT_GT(glm::dot(surface.normal(triangle), shape.normal(corner, 0.01F)), 0);
    for (std::size_t side = 0; side < 3; ++side) {
      ++edges[{triangle[side], triangle[(side + 1) % 3]}];
    }
  }
  for (const auto& [edge, count] : edges) {
    EXPECT_TRUE(count == 1 && edges.contains({edge.second, edge.first}));
  }
}

}  // namespace
}  // namespace gates
