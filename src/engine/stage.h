#pragma once

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"

namespace gates {

// In the order of drawing.
enum class Shading {
  scenery,  // its light is painted into its colours
  cel,      // lit in flat tones
  haze,     // see-through: mist, glows
  overlay,  // see-through, and in front of everything: hit effects
};

// How one mesh is shown.
struct Appearance {
  Shading shading = Shading::cel;
  Colour tint = white;
  Colour flash{0};  // mixed over the lit colour, by its opacity
  std::size_t variant = 0;
  bool second_colours = false;
  std::vector<Rigid> bones{};  // empty unless skinned
};

struct Prop {
  std::shared_ptr<const Mesh> mesh;
  mat4 world{1};
  Appearance appearance{};
};

// It looks along its own -z.
struct Lens {
  float field_of_view = 30;  // vertical, in degrees
  vec2 shift{0};             // slides the picture: 1 is half the screen's height, right and up
};

// The level disc that shadows fall on.
struct Floor {
  vec3 centre{0};
  float radius = 1000;
};

// Everything in three dimensions that one picture shows.
struct Stage {
  Rigid eye;
  Lens lens;
  std::vector<Prop> props;
  Floor floor{};
  float time = 0;  // seconds, for cloth and flames
};

// The placement at `from` whose -z points at `target`.
inline Rigid looking(vec3 from, vec3 target) {
  return {from, glm::quatLookAt(glm::normalize(target - from), y_axis)};
}

}  // namespace gates
