#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "content/sculpt/shape.h"
#include "engine/mesh.h"

namespace gates {

struct Material {
  Colour colour = white;
  float gloss = 0;
  float glow = 0;

  [[nodiscard]] Material shade(float brightness) const {
    return {shaded(colour, brightness), gloss, glow};
  }
};

constexpr Material matte(std::uint32_t hex) { return {rgb(hex)}; }
constexpr Material sheen(std::uint32_t hex) { return {rgb(hex), 0.22F}; }
constexpr Material metal(std::uint32_t hex) { return {rgb(hex), 1}; }
constexpr Material glowing(std::uint32_t hex) { return {rgb(hex), 0, 1}; }

// How much each bone moves a point. They need not add up to 1.
using BoneWeights = std::array<float, 64>;

// Solids of one material each, and paint on them, which together become one skinned mesh.
struct Sculpture {
  struct Part {
    Shape shape;
    Material material;
    std::size_t rig = 0;  // parts with the same rig move as one, and so can hide each other
    float detail = 1;     // how finely it is kept, relative to the others
    float ink = 1;
    bool dyed = true;
    std::optional<std::size_t> covers{};  // another rig, whose parts it hides too
    // Shades it more like a ball round this point, which keeps shadows on a face simple.
    std::optional<vec3> heart{};
  };

  // Covers what lies on the positive side of all its planes.
  struct Paint {
    std::size_t part = 0;
    std::vector<vec4> planes;
    Material material;
    int layer = 1;
    std::optional<std::size_t> variant{};
  };

  std::vector<std::function<BoneWeights(vec3)>> rigs;
  std::vector<Part> parts;
  std::vector<Paint> paints;
  std::vector<Trail> trails;

  // `triangle_count` is for the solids. Paint and the shadow's stand-in come on top of it.
  [[nodiscard]] Mesh to_mesh(std::size_t triangle_count) const;
};

}  // namespace gates
