#pragma once

#include <map>
#include <optional>

#include "content/drawing/drawing.h"
#include "content/physique/skeleton.h"
#include "content/sculpt/sculpture.h"

namespace gates {

// The flesh of a build, in the bind pose. Limbs are the left ones: mirror them for both.
struct Anatomy {
  Shape torso;         // with every muscle
  Shape smooth_torso;  // what cloth is draped over
  Shape arm;
  Shape leg;
  Shape foot;
};

// Which bones move a part. `Kit` hands these out.
enum class Rig : std::size_t {
  flesh,  // as the body under it does
  skirt,  // hangs from the hips, and at its hem follows the thighs
};

enum class Part : std::size_t {};

// How a drawing is put on a part: straight along -z of the bone's frame, turned by `yaw`.
struct Brush {
  Bone bone = hips_bone;
  Material material;
  int layer = 1;
  bool mirrored = true;
  float yaw = 0;
  std::optional<std::size_t> variant{};
};

// The workbench on which a fighter is dressed. Pieces are drawn in the frame of a bone; those
// for the left limbs serve both sides. In the hips' frame the waist is at a height of 0.5, the
// chest at 1.6 and the shoulders at 2.05.
class Kit {
 public:
  explicit Kit(const Build& proportions);
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  const Build build;
  const Skeleton skeleton;
  const Frames bind;
  const Anatomy anatomy;
  Material skin;

  // From a bone's frame into the bind pose. Heads and hands are scaled to the build on the way.
  [[nodiscard]] Shape on(Bone bone, const Shape& shape) const;
  [[nodiscard]] vec3 on(Bone bone, vec3 point) const;
  // The part of a shape between two heights of a bone's frame.
  [[nodiscard]] Shape slice(const Shape& shape, Bone bone, float low, float high,
                            float softness = 0.04F) const;
  // In the hips' frame: the nearest point that lies `lift` above the torso.
  [[nodiscard]] vec3 on_torso(vec3 near, float lift) const;

  // A limb's bone also stands for its twin on the right.
  Rig rigid(Bone bone);
  // Five points in the bone's frame, the last value of each a radius.
  Rig trail(Bone bone, const std::vector<vec4>& points, float stiffness);

  Part add(const Shape& shape, const Material& material, Rig rig = Rig::flesh, float detail = 1);
  // A shape in a bone's frame, fixed to that bone, and for a limb to its twin too.
  Part fix(Bone bone, const Shape& shape, const Material& material, float detail = 1.3F);
  // A solid in the hips' frame that moves as a skirt. The legs are left out inside it, and so can
  // never come through.
  Part drape(const Shape& shape, const Material& material);
  // In the hips' frame: what cloth would fill if it hung over a part, between two heights.
  [[nodiscard]] Shape hanging_over(Part part, float low, float high, float flare) const;
  // A ribbon, braid or tail that trails behind the motion.
  Part streamer(Bone bone, const std::vector<vec4>& points, vec3 squash, const Material& material,
                float stiffness);
  Sculpture::Part& operator[](Part part) {
    return sculpture_.parts[static_cast<std::size_t>(part)];
  }

  void paint(Part part, const Drawing& drawing, const Brush& brush);
  // Paints a stripe right round, between two heights of a bone's frame.
  void band(Part part, Bone bone, float low, float high, const Material& material);

  [[nodiscard]] Mesh finish() const;

 private:
  [[nodiscard]] float scale_of(Bone bone) const;
  [[nodiscard]] BoneWeights flesh_weights(vec3 point) const;
  [[nodiscard]] BoneWeights skirt_weights(vec3 point) const;
  Rig add_rig(std::function<BoneWeights(vec3)> weights);
  void add_paint(Part part, const Rigid& frame, const std::vector<vec4>& planes,
                 const Brush& brush);

  Sculpture sculpture_;
  std::map<Bone, Rig> rigid_rigs_;
};

// A skirt in the hips' frame, let out by `ease` below the belt that it is tucked under.
Shape eased(const Shape& skirt, float ease);

Anatomy anatomy_of(const Skeleton& skeleton);

}  // namespace gates
