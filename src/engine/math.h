#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gates {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float pi = glm::pi<float>();
inline constexpr vec3 x_axis{1, 0, 0};
inline constexpr vec3 y_axis{0, 1, 0};
inline constexpr vec3 z_axis{0, 0, 1};

// Red, green, blue and opacity, each 0 to 1, as they appear on the display.
using Colour = vec4;

constexpr Colour rgb(std::uint32_t hex, float opacity = 1) {
  const auto channel = [hex](unsigned shift) {
    return static_cast<float>((hex >> shift) & 0xFFU) / 255;
  };
  return {channel(16), channel(8), channel(0), opacity};
}

inline constexpr Colour white{1, 1, 1, 1};

inline Colour shaded(Colour colour, float brightness) {
  return {glm::min(vec3(colour) * brightness, 1.0F), colour.a};
}

inline float saturate(float value) { return glm::clamp(value, 0.0F, 1.0F); }

// Degrees about x (pitch), y (yaw) and z (roll). Roll is applied first and yaw last.
inline quat rotation_of(vec3 degrees) {
  const vec3 angle = glm::radians(degrees);
  return glm::angleAxis(angle.y, y_axis) * glm::angleAxis(angle.x, x_axis) *
         glm::angleAxis(angle.z, z_axis);
}

// Screen space: the origin is the top left corner and y grows downwards.
struct Rect {
  vec2 corner{0};
  vec2 size{0};

  [[nodiscard]] vec2 at(vec2 fraction) const { return corner + size * fraction; }
  [[nodiscard]] vec2 centre() const { return at(vec2(0.5F)); }
  [[nodiscard]] bool contains(vec2 point) const {
    return glm::all(glm::greaterThanEqual(point, corner)) &&
           glm::all(glm::lessThan(point, corner + size));
  }
};

struct Bounds {
  vec3 low{1e9F};
  vec3 high{-1e9F};

  void include(vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  [[nodiscard]] Bounds grown(float margin) const { return {low - margin, high + margin}; }
  // `index` is 0 to 7.
  [[nodiscard]] vec3 corner(unsigned index) const {
    return glm::mix(low, high, glm::bvec3(index & 1U, index & 2U, index & 4U));
  }
};

// A rotation followed by a translation.
struct Rigid {
  vec3 position{0};
  quat rotation{1, 0, 0, 0};

  vec3 operator*(vec3 point) const { return position + rotation * point; }
  Rigid operator*(const Rigid& inner) const {
    return {*this * inner.position, rotation * inner.rotation};
  }
  [[nodiscard]] mat4 matrix() const {
    return glm::translate(mat4(1), position) * glm::mat4_cast(rotation);
  }
  [[nodiscard]] Rigid inverse() const {
    const quat back = glm::conjugate(rotation);
    return {back * -position, back};
  }
};

}  // namespace gates
