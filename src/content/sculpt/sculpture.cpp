/*
 * Turns a Sculpture's solids and paint into one skinned mesh. `MeshMaker::make` polygonises each
 * part, gathers the pieces in a shared surface, thins that to the triangle budget, works out
 * normals, drops what is buried and then writes solids, paint, variants and shadow as successive
 * ranges of one index list. The steps depend on their order: normals need the buried triangles
 * still in place, and paint reads the vertices that the solids left behind. A maker serves for one
 * mesh, since `make` moves its result out.
 */
#include "content/sculpt/sculpture.h"

#include <algorithm>
#include <numeric>

#include "content/drawing/drawing.h"
#include "content/sculpt/surface.h"

namespace gates {
namespace {

constexpr std::size_t shadow_triangles = 900;
constexpr Colour shadow_colour = rgb(0x180C2C, 0.55F);
constexpr float coarsest_cell = 0.03F;
constexpr float finest_cell = 0.016F;

void set_material(Vertex& vertex, const Material& material) {
  vertex.colour = to_bytes(material.colour);
  vertex.gloss = to_byte(material.gloss);
  vertex.glow = to_byte(material.glow);
}

// Keeps the four strongest, strongest first.
void set_bones(Vertex& vertex, const BoneWeights& weights) {
  std::array<std::uint8_t, BoneWeights().size()> bones{};
  std::iota(bones.begin(), bones.end(), 0);
  // Only the first four places need to be in order, so the other 60 bones are left unsorted.
  std::ranges::partial_sort(bones, bones.begin() + 4, std::greater(),
                            [&](std::uint8_t bone) { return weights[bone]; });
  for (int slot = 0; slot < 4; ++slot) {
    vertex.bones[slot] = bones[slot];
    // Weights are stored relative to the strongest, so 0.5 and 0.25 become 1 and 0.5. The
    // strongest is the divisor, so a rig must give at least one bone a weight above zero.
    vertex.weights[slot] = to_byte(weights[bones[slot]] / weights[bones[0]]);
  }
}

class MeshMaker {
 public:
  explicit MeshMaker(const Sculpture& sculpture) : sculpture_(sculpture) {}

  Mesh make(std::size_t triangle_count) {
    for (std::size_t part = 0; part < sculpture_.parts.size(); ++part) add_part(part);
    // What is hidden stays, thinned out, until the end: it keeps every surface closed.
    simplify(surface_, triangle_count * 3 / 2);
    // Only visible triangles count against the budget. For 10,000 the surface is first cut to
    // 15,000 in all; if more than 10,000 of those show, it goes to 14,550, and so on by 3% at a
    // time.
    while (count_visible() > triangle_count) {
      simplify(surface_, surface_.triangles.size() * 97 / 100);
    }
    // Copied before the buried triangles go, so the shadow is thinned from a closed surface.
    Surface shadow = surface_;
    // Must come before the erasing: a point on the seam between two parts would otherwise lose the
    // share of its buried neighbours, and its normal would tilt.
    find_normals();
    std::erase_if(surface_.triangles, [this](const auto& triangle) { return is_hidden(triangle); });

    mesh_.outlined = section([&] { add_solids(); });
    const IndexRange paint = section([&] { add_paint(std::nullopt); });
    // Solids come first and plain paint directly after, so one range from 0 covers both. With
    // 9,000 indices of solids and 600 of paint it is {0, 9600}. Variants are written later to stay
    // out of it.
    mesh_.surface = {0, paint.first + paint.count};
    for (std::size_t variant = 0; variant < Mesh::variant_count; ++variant) {
      mesh_.variants[variant] = section([&] { add_paint(variant); });
    }
    mesh_.shadow = section([&] { add_shadow(shadow); });
    mesh_.trails = sculpture_.trails;
    return std::move(mesh_);
  }

 private:
  // Measures what `fill` appends to the index list, so `fill` may only add at the end.
  template <class Fill>
  IndexRange section(const Fill& fill) {
    const auto first = static_cast<std::uint32_t>(mesh_.indices.size());
    fill();
    return {first, static_cast<std::uint32_t>(mesh_.indices.size()) - first};
  }

  std::uint32_t add_vertex(const Vertex& vertex) {
    mesh_.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(mesh_.vertices.size()) - 1;
  }

  void add_part(std::size_t index) {
    const Sculpture::Part& part = sculpture_.parts[index];
    // The cell shrinks as detail grows: detail 1 gives 0.03 and 1.5 gives 0.02, but 2 would give
    // 0.015 and is held at 0.016. Detail below 1 makes the cell larger than 0.03.
    Surface piece = polygonise(part.shape, glm::max(coarsest_cell / part.detail, finest_cell));
    for (Surface::Point& point : piece.points) {
      point.part = index;
      // Detail 2 gives an importance of 4, or 0.4 where the point lies more than 0.05 deep in
      // another part. `is_buried` looks up the point's own part, so `part` has to be set first.
      point.importance = part.detail * part.detail * (is_buried(point, 0.05F) ? 0.1F : 1);
    }
    // A piece of 8,000 triangles goes down to 1,000, but one of 4,000 only to 600, so small parts
    // keep their form.
    simplify(piece, glm::max<std::size_t>(piece.triangles.size() / 8, 600));
    surface_.append(piece);
  }

  // Shapes are negative inside, so below `-depth` means deeper than `depth`. Only parts that move
  // with this one, or that declare to cover its rig, may hide it, as others could move away and
  // bare the hole. `covers` works one way. The bounds are tested first because evaluating a shape
  // costs more.
  [[nodiscard]] bool is_buried(const Surface::Point& point, float depth) const {
    const Sculpture::Part& own = sculpture_.parts[point.part];
    return std::ranges::any_of(sculpture_.parts, [&](const Sculpture::Part& other) {
      return &other != &own && (other.rig == own.rig || other.covers == own.rig) &&
             other.shape.distance_to_bounds(point.position) == 0 &&
             other.shape(point.position) < -depth;
    });
  }

  // The centre is tested as well as the corners, because a triangle can have all its corners
  // buried and still show in the middle.
  [[nodiscard]] bool is_hidden(const Surface::Triangle& triangle) const {
    constexpr float depth = 0.012F;
    Surface::Point centre{vec3(0), 1, surface_.points[triangle[0]].part};
    for (const std::uint32_t corner : triangle) {
      if (!is_buried(surface_.points[corner], depth)) return false;
      centre.position += surface_.points[corner].position / 3.0F;
    }
    return is_buried(centre, depth);
  }

  [[nodiscard]] std::size_t count_visible() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        surface_.triangles, [this](const auto& triangle) { return !is_hidden(triangle); }));
  }

  void find_normals() {
    // The tiny upward start gives a point that no triangle uses a valid normal instead of a
    // division by zero.
    normals_.assign(surface_.points.size(), vec3(0, 1e-9F, 0));
    for (const auto& triangle : surface_.triangles) {
      for (const std::uint32_t corner : triangle) normals_[corner] += surface_.normal(triangle);
    }
    for (std::size_t index = 0; index < normals_.size(); ++index) {
      const Surface::Point& point = surface_.points[index];
      const Sculpture::Part& part = sculpture_.parts[point.part];
      // The shape's own slope is smoother than the triangles', but wild where the shape is thin.
      const vec3 faceted = glm::normalize(normals_[index]);
      const vec3 sloped = part.shape.normal(point.position, 0.03F / part.detail);
      // The shape's slope is trusted up to about 37 degrees from the triangles' normal, where the
      // cosine is 0.8. Beyond that the triangles decide alone.
      vec3 normal = glm::dot(faceted, sloped) > 0.8F ? sloped + faceted * 0.3F : faceted;
      if (part.heart) normal += glm::normalize(point.position - *part.heart) * 1.1F;
      normals_[index] = glm::normalize(normal + faceted * 0.01F);
    }
  }

  // How much room there is above the point, among the parts that move with it.
  [[nodiscard]] float openness(const Surface::Point& point, vec3 normal) const {
    const Sculpture::Part& own = sculpture_.parts[point.part];
    constexpr float height = 0.16F;
    // Looks at one probe 0.16 out along the normal and takes its distance to the nearest part of
    // the same rig. The point's own part is included, so a hollow shades itself.
    const vec3 probe = point.position + normal * height;
    float room = height;
    for (const Sculpture::Part& part : sculpture_.parts) {
      if (part.rig == own.rig && part.shape.distance_to_bounds(probe) < room) {
        room = glm::min(room, part.shape(probe));
      }
    }
    // Room of 85% or more counts as fully open. Half the room gives 1 - 0.35 * 0.6 = 0.79. A probe
    // deep inside a part gives 0.4, or 0.75 for a part with a heart.
    return 1 - saturate(0.85F - room / height) * (own.heart ? 0.25F : 0.6F);
  }

  [[nodiscard]] Vertex vertex_at(const Surface::Point& point, vec3 normal) const {
    const Sculpture::Part& part = sculpture_.parts[point.part];
    Vertex vertex{.position = point.position,
                  .normal = normal,
                  .ink = to_byte(part.ink),
                  .dye = to_byte(part.dyed ? 1 : 0)};
    set_material(vertex, part.material);
    set_bones(vertex, sculpture_.rigs[part.rig](point.position));
    return vertex;
  }

  void add_solids() {
    vertex_of_.resize(surface_.points.size());
    for (const auto& triangle : surface_.triangles) {
      for (const std::uint32_t corner : triangle) {
        // A vertex is made when a kept triangle first needs it and shared after that, so points
        // left only to erased triangles get none.
        if (!vertex_of_[corner]) {
          Vertex vertex = vertex_at(surface_.points[corner], normals_[corner]);
          vertex.openness = to_byte(openness(surface_.points[corner], normals_[corner]));
          vertex_of_[corner] = add_vertex(vertex);
        }
        mesh_.indices.push_back(*vertex_of_[corner]);
      }
    }
  }

  // An empty `variant` picks the paints that belong to no variant, since two empty optionals are
  // equal.
  void add_paint(std::optional<std::size_t> variant) {
    for (const Sculpture::Paint& paint : sculpture_.paints) {
      if (paint.variant != variant) continue;
      for (const auto& triangle : surface_.triangles) {
        if (surface_.points[triangle[0]].part == paint.part) paint_triangle(paint, triangle);
      }
    }
  }

  // Paint is a copy of the surface, cut to the paint's planes, so its edges are sharp at any size.
  void paint_triangle(const Sculpture::Paint& paint, const Surface::Triangle& triangle) {
    glm::mat3 positions;
    glm::mat3 normals;
    vec3 light;
    for (int corner = 0; corner < 3; ++corner) {
      const Vertex& under = mesh_.vertices[vertex_of_[triangle[corner]].value()];
      positions[corner] = under.position;
      normals[corner] = under.normal;
      light[corner] = static_cast<float>(under.openness) / 255;
    }
    // Each share is a weight per corner, so multiplying by the corners' positions, normals or
    // light gives the value at that point. Clipping the shares thus cuts all three at once.
    std::vector<vec3> shares{x_axis, y_axis, z_axis};  // of the triangle's three corners
    for (const vec4 plane : paint.planes) {
      shares = clip_polygon(
          shares, [&](vec3 share) { return glm::dot(plane, vec4(positions * share, 1)); });
      if (shares.size() < 3) return;
    }

    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const vec3 share : shares) {
      Vertex vertex = vertex_at({positions * share, 1, paint.part}, normals * share);
      set_material(vertex, paint.material);
      vertex.openness = to_byte(glm::dot(light, share));
      vertex.layer = static_cast<std::uint8_t>(paint.layer);
      const std::uint32_t added = add_vertex(vertex);
      // A triangle cut by planes stays convex, so a fan from its first vertex fills it. Four
      // corners give (0, 1, 2) and (0, 2, 3), counted from `first`.
      if (added >= first + 2) mesh_.indices.insert(mesh_.indices.end(), {first, added - 1, added});
    }
  }

  void add_shadow(Surface& shadow) {
    // Evens out the importance, so that detailed parts get no extra triangles in the shadow.
    for (Surface::Point& point : shadow.points) point.importance = 1;
    simplify(shadow, shadow_triangles);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Every point is added in order, used or not, so a corner's vertex is simply `first + corner`.
    // The rig's weights come along, and the shadow bends with the body.
    for (const Surface::Point& point : shadow.points) {
      Vertex vertex = vertex_at(point, y_axis);
      vertex.colour = to_bytes(shadow_colour);
      add_vertex(vertex);
    }
    for (const auto& triangle : shadow.triangles) {
      for (const std::uint32_t corner : triangle) mesh_.indices.push_back(first + corner);
    }
  }

  const Sculpture& sculpture_;
  Surface surface_;
  // One for each point of `surface_`, by the same index, so the surface must not be simplified
  // again once these are found.
  std::vector<vec3> normals_;
  std::vector<std::optional<std::uint32_t>> vertex_of_;
  Mesh mesh_;
};

}  // namespace

Mesh Sculpture::to_mesh(std::size_t triangle_count) const {
  return MeshMaker(*this).make(triangle_count);
}

}  // namespace gates
