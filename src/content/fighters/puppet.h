#pragma once

#include <array>
#include <vector>

#include "content/fighters/clips.h"
#include "content/fighters/look.h"
#include "engine/stage.h"

namespace gates {

// Gives a fighter's mesh its pose, and lets its hair, sashes and tails trail behind.
class Puppet {
 public:
  explicit Puppet(const Look& look);

  [[nodiscard]] const Skeleton& skeleton() const { return skeleton_; }

  // The bones to skin `mesh` with. `world` is where the model stands, `time` is in seconds.
  std::vector<Rigid> bones(const Mesh& mesh, const Pose& pose, const mat4& world, float time);

 private:
  using Points = std::array<vec3, Trail::links + 1>;

  // In the world, so that they are left behind when the fighter is moved.
  struct Chain {
    Points now;
    Points before;
  };

  [[nodiscard]] float angle_sunk(const Mesh& mesh, Bone bone, const Frames& frames) const;
  [[nodiscard]] Frames propped_up(const Mesh& mesh, Pose pose) const;
  void swing(Chain& chain, const Trail& trail, const Frames& frames, const mat4& world,
             float time) const;
  [[nodiscard]] vec3 outside_the_body(vec3 point, const Frames& frames) const;
  [[nodiscard]] Rigid motion_of(std::size_t bone, const Frames& frames) const;

  Skeleton skeleton_;
  Frames bind_;
  std::vector<Chain> chains_;
  float time_ = 0;
};

}  // namespace gates
