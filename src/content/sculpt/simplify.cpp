// Edge collapse by quadric error: each point remembers the planes of the triangles that it has
// swallowed, and the edge whose ends can merge nearest to all of their planes goes first.

#include <algorithm>
#include <queue>
#include <utility>

#include "content/sculpt/surface.h"

namespace gates {
namespace {

using Index = std::uint32_t;

// Long edges cost a little even on a flat surface, which keeps enough points to bend a joint.
constexpr double length_penalty = 0.0007;

bool has(const Surface::Triangle& triangle, Index point) {
  return std::ranges::find(triangle, point) != triangle.end();
}

// Points and triangles keep their indices while edges collapse: a swallowed point or a removed
// triangle is only left unused, so nodes_, removed_ and the queued offers stay valid. The
// numbering changes only at the end of run.
class Simplifier {
 public:
  explicit Simplifier(Surface& surface)
      : surface_(surface),
        nodes_(surface.points.size()),
        removed_(surface.triangles.size()),
        left_(surface.triangles.size()) {
    // An offer reads the plane sums of both ends, so all triangles must be noted before the first
    // one.
    for (Index index = 0; index < surface.triangles.size(); ++index) note_triangle(index);
    for (const auto& triangle : surface.triangles) {
      for (std::size_t side = 0; side < 3; ++side) {
        const Index next = triangle[(side + 1) % 3];
        // Neighbours of the same winding walk their shared edge in opposite directions, so only
        // one of them offers it: 4 to 7 passes, 7 to 4 does not.
        if (triangle[side] < next) offer(triangle[side], next);
      }
    }
  }

  void run(std::size_t triangle_count) {
    // An edge between two triangles takes both away, so 101 triangles with a target of 100 end as
    // 99. If the queue runs dry first, more than the target remain.
    while (left_ > triangle_count && !queue_.empty()) {
      const Collapse best = queue_.top();
      queue_.pop();
      // Ages only grow, so an equal sum means that neither end has changed since the offer. An
      // unsafe offer is dropped, and its edge returns only once one of its ends is the kept point
      // of a later collapse.
      if (best.age == age_of(best.kept, best.gone) && is_safe(best)) perform(best);
    }
    std::vector<Surface::Triangle> kept;
    for (std::size_t index = 0; index < removed_.size(); ++index) {
      if (!removed_[index]) kept.push_back(surface_.triangles[index]);
    }
    surface_.triangles = std::move(kept);
    surface_.drop_unused_points();
  }

 private:
  struct Node {
    glm::dmat4 planes{0};
    double area = 1e-12;
    Index age = 0;  // grows with every change, which makes older offers void
    std::vector<Index> triangles;
  };

  struct Collapse {
    float cost;
    Index kept, gone, age;
    vec3 position;

    // Reversed, because the priority queue hands out its greatest element first.
    bool operator<(const Collapse& other) const { return cost > other.cost; }
  };

  [[nodiscard]] Index age_of(Index kept, Index gone) const {
    return nodes_[kept].age + nodes_[gone].age;
  }

  void note_triangle(Index index) {
    const auto& triangle = surface_.triangles[index];
    const glm::dvec3 normal = surface_.normal(triangle);
    const double area = glm::length(normal) + 1e-12;
    const glm::dvec3 corner = surface_.points[triangle[0]].position;
    // Scaled to a unit normal, so that its dot product with a position and a 1 is a signed
    // distance: the plane y = 2 facing up is (0, 1, 0, -2), which gives 1 at height 3. The tiny
    // addend keeps a triangle without area from dividing by zero.
    const glm::dvec4 plane = glm::dvec4(normal, -glm::dot(normal, corner)) / area;
    for (const Index point : triangle) {
      nodes_[point].planes += glm::outerProduct(plane, plane) * area;
      nodes_[point].area += area;
      nodes_[point].triangles.push_back(index);
    }
  }

  void offer(Index kept, Index gone) {
    const Surface::Point& one = surface_.points[kept];
    const Surface::Point& other = surface_.points[gone];
    const glm::dmat4 planes =
        (nodes_[kept].planes + nodes_[gone].planes) / (nodes_[kept].area + nodes_[gone].area);
    // A weak pull to the edge's middle settles the directions that the planes leave free.
    constexpr double pull = 0.01;
    const glm::dvec3 middle = (one.position + other.position) / 2.0F;
    // The point where the mean squared distance to the planes, plus the pull, is least. The pull
    // on the diagonal keeps the matrix invertible on flat ground. For the plane z = 2 and a middle
    // at z = 2, z comes to (0.02 + 2) / 1.01 = 2.
    const glm::dvec4 best{glm::inverse(glm::dmat3(planes) + glm::dmat3(pull)) *
                              (middle * pull - glm::dvec3(planes[3])),
                          1};
    const double length = glm::distance(one.position, other.position);
    const double error = glm::dot(best, planes * best) + length_penalty * length * length * length;
    const float cost = static_cast<float>(error) * glm::max(one.importance, other.importance);
    queue_.push({cost, kept, gone, age_of(kept, gone), best});
  }

  const std::vector<Index>& neighbours(Index point, std::vector<Index>& found) const {
    found.clear();
    for (const Index triangle : nodes_[point].triangles) {
      for (const Index corner : surface_.triangles[triangle]) {
        if (corner != point && std::ranges::find(found, corner) == found.end()) {
          found.push_back(corner);
        }
      }
    }
    return found;
  }

  // Triangles that hold both ends are passed over, since the collapse removes them. The others may
  // tilt until the cosine between the old and new normals drops below 0.2, at about 78 degrees.
  [[nodiscard]] bool would_fold(Index moved, Index other, vec3 position) const {
    return std::ranges::any_of(nodes_[moved].triangles, [&](Index index) {
      const auto& triangle = surface_.triangles[index];
      if (has(triangle, other)) return false;
      const auto corner = [&](std::size_t which) {
        return triangle[which] == moved ? position : surface_.points[triangle[which]].position;
      };
      const vec3 before = surface_.normal(triangle);
      const vec3 after = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      return glm::dot(before, after) < 0.2F * glm::length(before) * glm::length(after);
    });
  }

  // More than two shared neighbours means that the collapse would pinch the surface shut.
  bool is_safe(const Collapse& collapse) {
    neighbours(collapse.kept, scratch_);
    const auto shared = std::ranges::count_if(
        neighbours(collapse.gone, other_scratch_),
        [&](Index point) { return std::ranges::find(scratch_, point) != scratch_.end(); });
    return shared <= 2 && !would_fold(collapse.kept, collapse.gone, collapse.position) &&
           !would_fold(collapse.gone, collapse.kept, collapse.position);
  }

  void perform(const Collapse& collapse) {
    Node& kept = nodes_[collapse.kept];
    Node& gone = nodes_[collapse.gone];
    // The list is emptied before the loop, because the erasing below also visits the gone point
    // and would otherwise change the list being walked.
    for (const Index index : std::exchange(gone.triangles, {})) {
      auto& triangle = surface_.triangles[index];
      if (has(triangle, collapse.kept)) {
        for (const Index corner : triangle) std::erase(nodes_[corner].triangles, index);
        removed_[index] = true;
        --left_;
      } else {
        std::ranges::replace(triangle, collapse.gone, collapse.kept);
        kept.triangles.push_back(index);
      }
    }
    // A triangle that both ends had noted now counts twice in the planes and in the area alike.
    kept.planes += gone.planes;
    kept.area += gone.area;
    ++kept.age;
    ++gone.age;

    Surface::Point& point = surface_.points[collapse.kept];
    point.position = collapse.position;
    point.importance = glm::max(point.importance, surface_.points[collapse.gone].importance);
    // Comes last, because an offer records the ages, position, importance and planes as they are
    // now.
    for (const Index neighbour : neighbours(collapse.kept, scratch_)) {
      offer(collapse.kept, neighbour);
    }
  }

  Surface& surface_;
  std::vector<Node> nodes_;
  std::vector<bool> removed_;
  std::size_t left_;
  std::priority_queue<Collapse> queue_;
  std::vector<Index> scratch_, other_scratch_;
};

}  // namespace

void simplify(Surface& surface, std::size_t triangle_count) {
  Simplifier(surface).run(triangle_count);
}

}  // namespace gates
