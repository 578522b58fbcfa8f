#pragma once

#include <cstdint>
#include <random>

#include "engine/math.h"

namespace gates {

// The standard distributions differ between libraries, so only the generator is taken from there.
class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  float between(float low, float high) {
    const float fraction = static_cast<float>(generator_() >> 8U) / (1U << 24U);
    return low + (high - low) * fraction;
  }

  vec3 inside_unit_sphere() {
    while (true) {
      const vec3 point{between(-1, 1), between(-1, 1), between(-1, 1)};
      if (glm::dot(point, point) <= 1) return point;
    }
  }

 private:
  std::mt19937 generator_;
};

}  // namespace gates
