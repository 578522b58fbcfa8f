#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "engine/math.h"

namespace gates {

// The one-byte fields run from 0 to 255 for none to full.
struct Vertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};
  glm::u8vec4 colour{255};
  std::uint8_t openness = 255;  // how much light reaches it: creases fall into shade early
  std::uint8_t gloss = 0;
  std::uint8_t glow = 0;   // shows its own colour whatever the light
  std::uint8_t ink = 255;  // width of the outline
  std::uint8_t layer = 0;  // a count: each layer of paint is drawn over the ones below it
  std::uint8_t sway = 0;   // stirs slowly, as cloth does
  std::uint8_t flicker = 0;
  std::uint8_t dye = 0;  // changes colour when the model is shown in its second colours
  glm::u8vec4 bones{0};
  glm::u8vec4 weights{255, 0, 0, 0};
};

inline std::uint8_t to_byte(float fraction) {
  return static_cast<std::uint8_t>(glm::round(saturate(fraction) * 255));
}

inline glm::u8vec4 to_bytes(Colour colour) {
  return {to_byte(colour.r), to_byte(colour.g), to_byte(colour.b), to_byte(colour.a)};
}

struct IndexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// A chain of extra bones that hangs from the skeleton and trails its motion: a braid, a sash.
struct Trail {
  static constexpr std::size_t links = 4;

  std::uint32_t parent = 0;
  std::array<vec3, links + 1> points{};  // in the bind pose, from the root to the tip
  float stiffness = 0;                   // 0 hangs freely, 1 keeps its shape
  float thickness = 0;                   // what keeps it off the floor
};

struct Mesh {
  static constexpr std::size_t variant_count = 3;
  static constexpr std::size_t skeleton_bones = 17;  // every skinned mesh has the same skeleton

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  IndexRange surface;   // what is always drawn
  IndexRange outlined;  // the part of the surface that gets an ink outline
  IndexRange shadow;    // a coarse stand-in that is flattened on to the floor
  std::array<IndexRange, variant_count> variants{};  // one is drawn: a face's expressions
  std::vector<Trail> trails;                         // their bones follow the skeleton's, in order
  Bounds bounds;

  void recalculate_bounds();
};

struct SkinnedVertex {
  vec3 position;
  vec3 normal;
};

// `bones` carry points from the bind pose to the present one. They are blended as dual
// quaternions, so that elbows and knees keep their volume.
void skin(const Mesh& mesh, std::span<const Rigid> bones, std::vector<SkinnedVertex>& result);

}  // namespace gates
