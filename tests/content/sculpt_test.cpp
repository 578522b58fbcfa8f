/*
 * Builds meshes from shapes and from clothes and checks the resulting triangles one by one. The
 * first test polygonises a blended shape, simplifies it and compares the result with the shape it
 * came from. The second dresses a figure in trousers and a skirt and looks for trouser colour
 * where the skirt should have replaced it.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/costumes/clothes.h"
#include "content/sculpt/surface.h"

namespace gates {
namespace {

TEST(Sculpting, ASimplifiedSurfaceIsClosedFacesOutAndLiesOnItsShape) {
  const Shape shape =
      blend(0.2F, {ball(vec3(0), 0.6F), ring(0.9F, 0.2F).at({0.8, 0, 0}, {30, 0, 0})});
  Surface surface = polygonise(shape, 0.05F);
  // Makes sure that simplify has real work to do in coming down to 800.
  ASSERT_GT(surface.triangles.size(), 5000);
  simplify(surface, 800);
  EXPECT_LE(surface.triangles.size(), 800);

  // Counts directed edges. Triangle 0, 1, 2 adds 0-1, 1-2 and 2-0, and its neighbour across the
  // first side must add 1-0. A hole leaves an edge without its reverse, and a flipped triangle
  // repeats a direction.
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

TEST(Sculpting, ASkirtHangsClearOfWideTrousersAndLeavesNoLegInsideItToComeThrough) {
  constexpr float length = 1.3F;
  const Material legs = matte(0xFFFFFF);
  Kit kit(Build{.legs = 1.3F});
  skirt(kit, trousers(kit, legs, {.bag = 0.3F}), matte(0x0000FF), matte(0xFF0000), length);
  const Mesh mesh = kit.finish();
  for (const std::uint32_t index : std::span(mesh.indices).first(mesh.outlined.count)) {
    const Vertex& vertex = mesh.vertices[index];
    const float height = vertex.position.y - kit.skeleton.hip_height();
    // Heights are measured from the hip, so with a length of 1.3 the band runs from -0.65 to -0.2.
    // Waist and hem stay out of it, as legs may show there.
    const bool well_inside = height < -0.2F && height > 0.65F - length;
    ASSERT_FALSE(well_inside && vertex.colour == to_bytes(legs.colour)) << height;
  }
}

}  // namespace
}  // namespace gates
