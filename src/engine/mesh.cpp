/*
 * Finds a mesh's bounds and bends its vertices to a pose, where a vertex blends the motions of up
 * to four bones.
 */
#include "engine/mesh.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/dual_quaternion.hpp>

namespace gates {

void Mesh::recalculate_bounds() {
  bounds = {};
  for (const Vertex& vertex : vertices) bounds.include(vertex.position);
}

void skin(const Mesh& mesh, std::span<const Rigid> bones, std::vector<SkinnedVertex>& result) {
  // One for every value of a bone index, so that no index can be out of range.
  std::array<glm::dualquat, 256> motions;
  for (std::size_t index = 0; index < motions.size(); ++index) {
    // A bone that the pose leaves out gets no motion, so its vertices stay in the bind pose.
    const Rigid bone = index < bones.size() ? bones[index] : Rigid{};
    motions[index] = glm::dualquat(bone.rotation, bone.position);
  }

  result.clear();
  for (const Vertex& vertex : mesh.vertices) {
    const glm::dualquat& main = motions[vertex.bones[0]];
    glm::dualquat sum = main * static_cast<float>(vertex.weights[0]);
    // Weights must be packed to the front, as the first zero after slot 0 ends the blend.
    for (int slot = 1; slot < 4 && vertex.weights[slot] > 0; ++slot) {
      const glm::dualquat& other = motions[vertex.bones[slot]];
      const auto weight = static_cast<float>(vertex.weights[slot]);
      // A quaternion and its negative are the same rotation, so one that points away from the
      // first is negated; otherwise the two would partly cancel out.
      sum = sum + other * (glm::dot(main.real, other.real) < 0 ? -weight : weight);
    }
    // Byte weights make the sum far longer than a unit, and this takes their scale out again.
    sum = glm::normalize(sum);
    result.push_back({sum * vertex.position, sum.real * vertex.normal});
  }
}

}  // namespace gates
