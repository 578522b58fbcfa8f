/*
 * Checks the mesh file format and the skinning of vertices. The first test sends a small mesh
 * through encode_mesh and decode_mesh, then shortens or damages it and expects decoding to refuse.
 * The second blends two bone rotations on a single vertex.
 */
#include <gtest/gtest.h>

#include "engine/mesh_file.h"

namespace gates {
namespace {

TEST(Meshes, AFileComesBackWholeOrNotAtAll) {
  Mesh mesh;
  mesh.vertices = {{.position = x_axis}, {.position = y_axis}, {.position = z_axis}};
  mesh.indices = {0, 1, 2};
  const std::string bytes = encode_mesh(mesh);
  EXPECT_EQ(encode_mesh(decode_mesh(bytes).value()), bytes);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(decode_mesh(bytes.substr(0, length)));
  }
  // The mesh has three vertices and three indices, so index 3 is one too many and the ranges run
  // past the end. The shadow range is special: 0xFFFFFFFF + 3 wraps to 2 in 32 bits, which a plain
  // check of the sum would let through.
  const std::vector<void (*)(Mesh&)> damages{
      [](Mesh& any) { any.indices.back() = 3; },
      [](Mesh& any) {
        any.surface = {0, 6};
      },
      [](Mesh& any) {
        any.outlined = {3, 3};
      },
      [](Mesh& any) {
        any.shadow = {0xFFFFFFFF, 3};
      },
      [](Mesh& any) {
        any.variants.back() = {1, 3};
      },
      [](Mesh& any) { any.trails = {{.parent = Mesh::skeleton_bones}}; }};
  for (const auto damage : damages) {
    Mesh damaged = mesh;
    damage(damaged);
    EXPECT_FALSE(decode_mesh(encode_mesh(damaged)));
  }
}

TEST(Meshes, ABentJointKeepsItsGirth) {
  Mesh mesh;
  // Equal weights on turns of 0 and 120 degrees must give a turn of 60 at full length. Averaging
  // the two turned positions would pull the vertex in to half its distance from the joint.
  mesh.vertices = {{.position = x_axis, .bones = {0, 1, 0, 0}, .weights = {255, 255, 0, 0}}};
  // The second rotation is given by its negated quaternion, which must not turn the blend round.
  const std::vector<Rigid> bones{{}, {vec3(0), -rotation_of({0, 0, 120})}};
  std::vector<SkinnedVertex> skinned;
  skin(mesh, bones, skinned);
  EXPECT_LT(glm::distance(skinned.at(0).position, rotation_of({0, 0, 60}) * x_axis), 1e-5F);
}

}  // namespace
}  // namespace gates
