#pragma once

#include <functional>
#include <vector>

#include "content/drawing/drawing.h"
#include "engine/mesh.h"

namespace gates {

// Builds a mesh whose light is painted into its colours: scenery and effects.
class Painter {
 public:
  struct Corner {
    vec3 position;
    Colour colour;
    float sway = 0;
    float flicker = 0;
  };

  // Where what follows is put, and how large.
  vec3 origin{0};
  float scale = 1;
  // The width of the outlines of solids, from 0 to 1.
  float ink = 0;
  // Turns a solid's own colour into the one that is seen at that place and facing.
  std::function<Colour(Colour, vec3 position, vec3 normal)> light;

  // Convex, anticlockwise, and not lit.
  void polygon(const std::vector<Corner>& corners);
  // The same, but lit.
  void face(const std::vector<vec3>& corners, Colour colour);
  // Upright at the depth `z`, and not lit.
  void flat(const Drawing& drawing, Colour colour, float z = 0);
  // Fades to nothing at its edge.
  void glow(vec3 centre, vec2 radii, Colour colour);

  // Solids. A profile is radii and heights, from the bottom up.
  void lathe(vec3 base, const std::vector<vec2>& profile, int sides, Colour colour);
  // A profile of half-widths, swept round a rectangle that is `less_deep` shallower than wide.
  void moulding(vec3 base, const std::vector<vec2>& profile, float less_deep, Colour colour);
  void box(vec3 base, vec3 size, Colour colour);

  [[nodiscard]] Mesh finish() const;

 private:
  using Ring = std::vector<vec3>;

  void loft(const std::vector<Ring>& rings, Colour colour);
  void add_ink_hull(const std::vector<Ring>& rings, Colour colour);
  [[nodiscard]] vec3 placed(vec3 point) const { return origin + point * scale; }

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> surface_, hulls_;
};

inline std::function<Mesh()> painted_by(std::function<void(Painter&)> paint) {
  return [paint = std::move(paint)] {
    Painter painter;
    paint(painter);
    return painter.finish();
  };
}

}  // namespace gates
