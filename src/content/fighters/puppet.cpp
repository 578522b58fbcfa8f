#include "content/fighters/puppet.h"

#include <utility>

#include "content/drawing/curve.h"

namespace gates {
namespace {

constexpr float step_length = 1.0F / 60;
constexpr int most_steps = 30;  // enough to settle, after a gap in which nothing was drawn

// All for one step.
constexpr float gravity = 0.022F;
constexpr float damping = 0.74F;
constexpr float breeze = 0.008F;
// A blow is over in a few frames, and cloth that was left behind by all of it would crack like a
// whip.
constexpr float carried_along = 0.6F;

vec3 transformed(const mat4& matrix, vec3 point) { return matrix * vec4(point, 1); }

}  // namespace

Puppet::Puppet(const Look& look) : skeleton_(look.build()), bind_(skeleton_.bind_pose()) {}

Rigid Puppet::motion_of(std::size_t bone, const Frames& frames) const {
  return frames.at(bone) * bind_.at(bone).inverse();
}

// In degrees: how far a bone has to turn to bring all that is fixed to it out of the floor.
float Puppet::angle_sunk(const Mesh& mesh, Bone bone, const Frames& frames) const {
  const Rigid motion = motion_of(bone, frames);
  float angle = 0;
  for (const Vertex& vertex : mesh.vertices) {
    if (vertex.bones[0] != bone || vertex.weights[1] > 0) continue;
    const vec3 point = motion * vertex.position;
    angle = glm::max(angle, -point.y / glm::max(glm::distance(point, frames[bone].position), 1.0F));
  }
  return glm::degrees(angle);
}

// A pose knows nothing of costumes. This lets a fallen fighter rest on its horns, mane or ring.
Frames Puppet::propped_up(const Mesh& mesh, Pose pose) const {
  constexpr float within_reach_of_the_floor = 3;
  Frames frames = solve(skeleton_, pose);
  for (int pass = 0; pass < 4 && frames[head_bone].position.y < within_reach_of_the_floor; ++pass) {
    pose.chest.x += angle_sunk(mesh, chest_bone, frames);
    pose.head.x += angle_sunk(mesh, head_bone, frames);
    frames = solve(skeleton_, pose);
  }
  return frames;
}

std::vector<Rigid> Puppet::bones(const Mesh& mesh, const Pose& pose, const mat4& world,
                                 float time) {
  const Frames frames = propped_up(mesh, pose);
  std::vector<Rigid> bones;
  for (std::size_t bone = 0; bone < frames.size(); ++bone) bones.push_back(motion_of(bone, frames));

  const auto elapsed =
      static_cast<int>(glm::round((time - std::exchange(time_, time)) / step_length));
  const bool afresh = chains_.empty() || elapsed < 0 || elapsed > most_steps;
  chains_.resize(mesh.trails.size());
  const mat4 to_model = glm::inverse(world);

  for (std::size_t index = 0; index < chains_.size(); ++index) {
    const Trail& trail = mesh.trails[index];
    Chain& chain = chains_[index];
    const Rigid parent = motion_of(trail.parent, frames);
    if (afresh) {
      for (std::size_t point = 0; point < chain.now.size(); ++point) {
        chain.now[point] = chain.before[point] = transformed(world, parent * trail.points[point]);
      }
    }
    for (int step = afresh ? most_steps : elapsed; step > 0; --step) {
      swing(chain, trail, frames, world, time);
    }

    quat turn = parent.rotation;
    for (std::size_t link = 0; link < Trail::links; ++link) {
      const vec3 from = transformed(to_model, chain.now[link]);
      const vec3 carried = turn * (trail.points[link + 1] - trail.points[link]);
      const vec3 actual = transformed(to_model, chain.now[link + 1]) - from;
      turn = quat(glm::normalize(carried), glm::normalize(actual)) * turn;
      bones.push_back({from - turn * trail.points[link], turn});
    }
  }
  return bones;
}

// Each point keeps its speed, falls, is drawn back to the trail's own shape, and is then held at
// the link's length from the point before it.
void Puppet::swing(Chain& chain, const Trail& trail, const Frames& frames, const mat4& world,
                   float time) const {
  const Rigid parent = motion_of(trail.parent, frames);
  const mat4 to_model = glm::inverse(world);
  vec3 previous = parent * trail.points.front();
  const vec3 carry = (transformed(world, previous) - chain.now.front()) * carried_along;
  chain.now.front() = transformed(world, previous);

  for (std::size_t index = 1; index < chain.now.size(); ++index) {
    const vec3 link = parent.rotation * (trail.points[index] - trail.points[index - 1]);
    const float phase = time * 5 - static_cast<float>(index) * 1.3F + trail.points.back().y * 7;
    const vec3 speed = chain.now[index] - chain.before[index];
    chain.before[index] = chain.now[index] + carry;
    vec3 point = transformed(to_model, chain.before[index] + speed * damping);
    point += vec3(0, glm::sin(phase) * breeze - gravity, (glm::sin(phase * 0.6F) - 0.8F) * breeze);
    point = glm::mix(point, previous + link, trail.stiffness * trail.stiffness * 0.8F);
    const vec3 free = transformed(world, point);
    point = outside_the_body(point, frames);
    point = previous + glm::normalize(point - previous) * glm::length(link);
    point.y = glm::max(point.y, trail.thickness);
    const vec3 held = transformed(world, point);
    // Being pulled or pushed into place gives the point only a little speed.
    chain.before[index] += (held - free) * 0.6F;
    chain.now[index] = held;
    previous = point;
  }
}

vec3 Puppet::outside_the_body(vec3 point, const Frames& frames) const {
  const auto keep_off = [&](Bone from, Bone to, float radius) {
    const vec3 start = frames[from].position;
    const vec3 end = frames[to].position;
    const vec3 axis = glm::mix(start, end, nearest_along(point, start, end));
    const float distance = glm::distance(point, axis);
    if (distance < radius && distance > 1e-4F) point = axis + (point - axis) * (radius / distance);
  };
  const Build& build = skeleton_.build;
  keep_off(hips_bone, neck_bone, 0.62F * build.chest + 0.15F);
  keep_off(left_thigh, left_shin, 0.5F * build.legs + 0.2F);
  keep_off(right_thigh, right_shin, 0.5F * build.legs + 0.2F);
  return point;
}

}  // namespace gates
