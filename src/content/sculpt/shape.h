#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace gates {

// A solid, as the signed distance to its surface: negative inside. Cheap to copy.
// A `softness` is the width over which an edge is rounded or a join is filled.
class Shape {
 public:
  using Field = std::function<float(vec3)>;

  Shape(Field field, const Bounds& bounds)
      : field_(std::make_shared<const Field>(std::move(field))), bounds_(bounds) {}

  float operator()(vec3 point) const { return (*field_)(point); }
  [[nodiscard]] vec3 normal(vec3 point, float step) const;
  [[nodiscard]] const Bounds& bounds() const { return bounds_; }
  // 0 inside the bounds. Never more than the distance to the shape, and much quicker.
  [[nodiscard]] float distance_to_bounds(vec3 point) const {
    return glm::distance(point, glm::clamp(point, bounds_.low, bounds_.high));
  }

  [[nodiscard]] Shape in(const Rigid& frame) const;
  // Turned by `degrees` about its origin, which is then put at `position`.
  [[nodiscard]] Shape at(vec3 position, vec3 degrees = vec3(0)) const;
  // About the origin. A negative factor flips it.
  [[nodiscard]] Shape scaled(vec3 factors) const;
  // Its half at positive x, on both sides.
  [[nodiscard]] Shape mirrored() const;
  // Copies of it round the y axis. The original lies towards +z.
  [[nodiscard]] Shape around(int copies) const;

  [[nodiscard]] Shape grown(float amount) const;
  // Grown by an amount that differs from place to place, and is never more than `most`.
  [[nodiscard]] Shape grown(float most, Field amount) const;
  [[nodiscard]] Shape hollowed(float thickness) const;

  [[nodiscard]] Shape without(const Shape& other, float softness = 0.03F) const;
  [[nodiscard]] Shape within(const Shape& other, float softness = 0.03F) const;
  // The part on the side of the plane through `point` that `direction` points to.
  [[nodiscard]] Shape beyond(vec3 point, vec3 direction, float softness = 0.03F) const;
  [[nodiscard]] Shape between(float low_y, float high_y, float softness = 0.03F) const;

 private:
  std::shared_ptr<const Field> field_;
  Bounds bounds_;
};

Shape blend(float softness, std::vector<Shape> shapes);

Shape ball(vec3 centre, float radius);
Shape egg(vec3 centre, vec3 radii, vec3 degrees = vec3(0));
Shape block(vec3 centre, vec3 half_size, float rounding, vec3 degrees = vec3(0));
// Each end is a position and a radius.
Shape rod(vec4 from, vec4 to);
// A smooth tube through positions with radii. `squash` flattens it into a ribbon or a blade.
Shape strand(const std::vector<vec4>& points, vec3 squash = vec3(1));
// Lies flat, round the y axis.
Shape ring(float radius, float thickness);
// An outline in x and y, given depth in z.
Shape plate(const std::vector<vec2>& outline, float thickness);
// An outline of radii and heights, turned about the y axis.
Shape turned(const std::vector<vec2>& profile);
// Wraps a shape between two heights as hanging cloth does: it bridges every hollow, and on its way
// down widens by at least `flare` for each unit. It is open-ended, so cut it off above and below.
Shape tent(const Shape& under, float low, float high, float flare);

}  // namespace gates
