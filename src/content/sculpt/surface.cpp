/*
 * Samples a signed distance field on a grid and turns its zero level into triangles. A recursive
 * search halves a cube, drops the parts too far from the surface, and samples what is left in
 * small bricks. Each crossed cell gets one point at once, while crossed edges are only collected,
 * because a quad needs the points of four cells that may lie in different bricks. The quads follow
 * when the search is over. The remaining functions join surfaces, renumber their points and
 * measure their triangles.
 */
#include "content/sculpt/surface.h"

#include <unordered_map>

namespace gates {
namespace {

using glm::ivec3;

// Bits 0, 1 and 2 of the number are x, y and z, so corner 5 is (1, 0, 1). Setting a bit therefore
// steps along that axis, which add_cell relies on.
ivec3 corner_offset(unsigned corner) { return glm::uvec3(corner, corner >> 1U, corner >> 2U) & 1U; }

// Puts a point in each cell that the surface crosses, and a quad across each edge that it crosses.
class Polygoniser {
 public:
  Polygoniser(const Shape& shape, float cell_size)
      : shape_(shape), cell_size_(cell_size), origin_(shape.bounds().low - 3.3F * cell_size) {}

  Surface run() {
    // A shape 10 cells wide gives 10 + 3.3 + 4, cut to 17 cells, which leaves a margin on both
    // sides. The size then doubles from 4 to 32, so that halving it lands exactly on a brick.
    const ivec3 cells = (shape_.bounds().high - origin_) / cell_size_ + 4.0F;
    int size = brick;
    while (size < glm::max(cells.x, glm::max(cells.y, cells.z))) size *= 2;
    search(ivec3(0), size, cells);
    for (const Crossing& crossing : crossings_) add_quad(crossing);
    return std::move(surface_);
  }

 private:
  static constexpr int brick = 4;  // cells along each side of what is sampled in one go

  struct Crossing {
    ivec3 cell;
    int axis;
    bool leaves_the_inside;
  };

  // Distinct for cells whose y and z lie within 0 to 4095.
  static std::int64_t key(ivec3 cell) { return (cell.x * 4096LL + cell.y) * 4096 + cell.z; }
  [[nodiscard]] vec3 position(vec3 cell) const { return origin_ + cell * cell_size_; }

  void search(ivec3 corner, int size, ivec3 limit) {
    if (glm::any(glm::greaterThanEqual(corner, limit))) return;
    // Half the diagonal, with room to spare for fields that overstate their distance.
    const float reach = static_cast<float>(size) * cell_size_ * 1.3F;
    // A cube of 8 cells has a half diagonal of 6.9 cells and a reach of 10.4, so a centre farther
    // from the surface than that rules out the whole cube.
    if (glm::abs(shape_(position(corner + size / 2))) > reach) return;
    if (size == brick) return sample_brick(corner);
    for (unsigned child = 0; child < 8; ++child) {
      search(corner + corner_offset(child) * (size / 2), size / 2, limit);
    }
  }

  void sample_brick(ivec3 corner) {
    // Four cells need five samples a side. Bricks that touch sample their common face at the same
    // grid positions, so they agree on what crosses it.
    constexpr int side = brick + 1;
    const auto unpack = [](int index, int n) {
      // Undoes the layout used for reading below: with n = 5, index 38 is (1, 2, 3), as 25 + 10 +
      // 3 = 38.
      return ivec3(index / (n * n), index / n, index) % n;
    };
    std::array<float, std::size_t{side} * side * side> samples{};
    for (int index = 0; float& sample : samples) {
      sample = shape_(position(corner + unpack(index++, side)));
    }

    for (int index = 0; index < brick * brick * brick; ++index) {
      const ivec3 cell = unpack(index, brick);
      std::array<float, 8> values{};
      for (unsigned each = 0; each < 8; ++each) {
        const ivec3 at = cell + corner_offset(each);
        values[each] = samples[(at.x * side + at.y) * side + at.z];
      }
      add_cell(corner + cell, values);
    }
  }

  void add_cell(ivec3 cell, const std::array<float, 8>& values) {
    vec4 sum{0};
    for (unsigned from = 0; from < 8; ++from) {
      for (unsigned axis = 0; axis < 3; ++axis) {
        const unsigned to = from | (1U << axis);
        // Also skips an axis whose bit is already set, where both ends are the same corner. Past
        // this line the signs differ, so the division is never by zero: -1 and 3 cross at 0.25.
        if ((values[from] < 0) == (values[to] < 0)) continue;
        const float along = values[from] / (values[from] - values[to]);
        sum += vec4(glm::mix(vec3(corner_offset(from)), vec3(corner_offset(to)), along), 1);
        // Four cells share an edge, but it starts at the lowest corner of just one, so it is
        // recorded once.
        if (from == 0) crossings_.push_back({cell, static_cast<int>(axis), values[0] < 0});
      }
    }
    if (sum.w == 0) return;
    point_of_[key(cell)] = static_cast<std::uint32_t>(surface_.points.size());
    surface_.points.push_back({position(vec3(cell) + vec3(sum) / sum.w)});
  }

  void add_quad(const Crossing& crossing) {
    ivec3 across{0};
    ivec3 up{0};
    across[(crossing.axis + 1) % 3] = 1;
    up[(crossing.axis + 2) % 3] = 1;
    // Swapping the two directions reverses the winding, so that the normals point out of the solid
    // whichever way the edge crosses.
    if (!crossing.leaves_the_inside) std::swap(across, up);

    std::array<std::uint32_t, 4> quad{};
    for (std::size_t index = 0; const ivec3 back : {ivec3(0), across, across + up, up}) {
      const auto found = point_of_.find(key(crossing.cell - back));
      if (found == point_of_.end()) return;
      quad[index++] = found->second;
    }
    surface_.triangles.push_back({quad[0], quad[1], quad[2]});
    surface_.triangles.push_back({quad[0], quad[2], quad[3]});
  }

  const Shape& shape_;
  float cell_size_;
  vec3 origin_;
  Surface surface_;
  std::unordered_map<std::int64_t, std::uint32_t> point_of_;
  std::vector<Crossing> crossings_;
};

}  // namespace

void Surface::append(const Surface& other) {
  const auto shift = static_cast<std::uint32_t>(points.size());
  points.insert(points.end(), other.points.begin(), other.points.end());
  for (const auto& [a, b, c] : other.triangles) {
    triangles.push_back({a + shift, b + shift, c + shift});
  }
}

// Points are numbered in order of first use, so a first triangle (7, 2, 9) becomes (0, 1, 2).
// Indices kept elsewhere no longer hold afterwards.
void Surface::drop_unused_points() {
  std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
  std::vector<Point> used;
  for (Triangle& triangle : triangles) {
    for (std::uint32_t& index : triangle) {
      const auto [entry, is_new] = renumbered.try_emplace(index, used.size());
      if (is_new) used.push_back(points[index]);
      index = entry->second;
    }
  }
  points = std::move(used);
}

vec3 Surface::normal(const Triangle& triangle) const {
  const vec3 first = points[triangle[0]].position;
  return glm::cross(points[triangle[1]].position - first, points[triangle[2]].position - first);
}

Surface polygonise(const Shape& shape, float cell_size) {
  return Polygoniser(shape, cell_size).run();
}

}  // namespace gates
