/*
 * Gathers the pieces of a costume as shapes in the bind pose, each tied to a rig, a function that
 * says how much each bone moves a given point. Pieces arrive in the frame of a bone, are scaled
 * and placed by on(), and go through add(), which hands back an index for painting them later.
 * Paint becomes sets of planes in the same bind pose. Parts, rigs, trails and paints all pile up
 * in one Sculpture, which finish() turns into a mesh, so that call comes last.
 */
#include "content/costumes/kit.h"

#include "content/drawing/curve.h"

namespace gates {
namespace {

constexpr std::size_t solid_triangles = 10'000;

// Relies on Bone listing the torso and head before left_arm.
bool is_limb(Bone bone) { return bone >= left_arm; }

// Shares `weight` along a chain of bones. `past[n]` is how far beyond joint n the point lies.
void share_along(BoneWeights& weights, std::size_t first_bone, float weight,
                 std::initializer_list<float> past) {
  std::size_t bone = first_bone;
  // Nothing is lost on the way: weight 1 with past {0.5, 0.2} gives 0.5, 0.4 and 0.1. The chain
  // has one bone more than the list has values, and += lets several chains fill one set.
  for (const float beyond : past) {
    weights[bone++] += weight * (1 - beyond);
    weight *= beyond;
  }
  weights[bone] += weight;
}

// Finds the nearest spot on the trail, then gives each link a weight that peaks at its middle. At
// place 1 links 0 and 1 get 0.5 each; at place 0 the parent takes everything.
BoneWeights trail_weights(const Trail& trail, std::size_t first_bone, vec3 point) {
  float nearest = 1e9F;
  float place = 0;  // in links from the root
  for (std::size_t link = 0; link < Trail::links; ++link) {
    const vec3 from = trail.points[link];
    const vec3 to = trail.points[link + 1];
    const float along = nearest_along(point, from, to);
    const float distance = glm::distance(point, glm::mix(from, to, along));
    if (distance < nearest) place = static_cast<float>(link) + along;
    nearest = glm::min(nearest, distance);
  }
  BoneWeights weights{};
  weights[trail.parent] = saturate(1 - place * 2);
  for (std::size_t link = 0; link < Trail::links; ++link) {
    weights[first_bone + link] =
        saturate(1 - glm::abs(place - static_cast<float>(link) - 0.5F)) * saturate(place * 2);
  }
  return weights;
}

}  // namespace

Shape eased(const Shape& skirt, float ease) {
  // Adds 0.04 at height 0.27 and above, and the full ease from -0.08 down.
  return skirt.grown(ease, [ease](vec3 point) {
    return glm::mix(0.04F, ease, saturate((0.27F - point.y) / 0.35F));
  });
}

Kit::Kit(const Build& proportions)
    : build(proportions),
      skeleton(proportions),
      bind(skeleton.bind_pose()),
      anatomy(anatomy_of(skeleton)) {
  // These two come first and in this order, since a rig's index is its Rig value: flesh 0, skirt
  // 1. Both capture this, so the Kit must not move; its deleted copies see to that.
  add_rig([this](vec3 point) { return flesh_weights(point); });
  add_rig([this](vec3 point) { return skirt_weights(point); });
}

float Kit::scale_of(Bone bone) const {
  if (bone == head_bone) return build.head * 1.1F;
  return bone == left_hand ? build.hands * 1.15F : 1;
}

Shape Kit::on(Bone bone, const Shape& shape) const {
  return shape.scaled(vec3(scale_of(bone))).in(bind[bone]);
}

vec3 Kit::on(Bone bone, vec3 point) const { return bind[bone] * (point * scale_of(bone)); }

Shape Kit::slice(const Shape& shape, Bone bone, float low, float high, float softness) const {
  const vec3 up = bind[bone].rotation * y_axis;
  return shape.beyond(on(bone, y_axis * low), up, softness)
      .beyond(on(bone, y_axis * high), -up, softness);
}

vec3 Kit::on_torso(vec3 near, float lift) const {
  vec3 point = on(hips_bone, near);
  for (int pass = 0; pass < 6; ++pass) {
    // Steps along the normal by what is still missing: at distance 0.5 with a lift of 0.1 it moves
    // 0.4 inwards.
    point -= anatomy.smooth_torso.normal(point, 0.02F) * (anatomy.smooth_torso(point) - lift);
  }
  return point - bind[hips_bone].position;
}

Rig Kit::add_rig(std::function<BoneWeights(vec3)> weights) {
  sculpture_.rigs.push_back(std::move(weights));
  return static_cast<Rig>(sculpture_.rigs.size() - 1);
}

Rig Kit::rigid(Bone bone) {
  if (!rigid_rigs_.contains(bone)) {
    rigid_rigs_[bone] = add_rig([bone](vec3 point) {
      BoneWeights weights{};
      // fix() puts both limbs in one part, so the sign of x tells the side. Callers must name the
      // left bone.
      weights[is_limb(bone) && point.x < 0 ? bone + left_to_right : bone] = 1;
      return weights;
    });
  }
  return rigid_rigs_[bone];
}

Rig Kit::trail(Bone bone, const std::vector<vec4>& points, float stiffness) {
  Trail trail{
      .parent = static_cast<std::uint32_t>(bone), .stiffness = stiffness, .thickness = 0.14F};
  for (std::size_t index = 0; index < trail.points.size(); ++index) {
    // at() throws if there are too few points. The radius is dropped here; only strand() is given
    // it.
    trail.points[index] = on(bone, vec3(points.at(index)));
  }
  // Trail bones follow the skeleton's, Trail::links to each trail. The check precedes push_back,
  // so a refused trail leaves nothing behind.
  const std::size_t first_bone = bone_count + sculpture_.trails.size() * Trail::links;
  if (first_bone + Trail::links > BoneWeights().size()) throw std::length_error("too many trails");
  sculpture_.trails.push_back(trail);
  return add_rig([=](vec3 point) { return trail_weights(trail, first_bone, point); });
}

Part Kit::add(const Shape& shape, const Material& material, Rig rig, float detail) {
  sculpture_.parts.push_back({shape, material, static_cast<std::size_t>(rig), detail});
  // Compares with skin as it stands now, so skin has to be set before parts are added.
  sculpture_.parts.back().dyed = material.colour != skin.colour;
  return static_cast<Part>(sculpture_.parts.size() - 1);
}

Part Kit::drape(const Shape& shape, const Material& material) {
  const Part part = add(on(hips_bone, shape), material, Rig::skirt);
  (*this)[part].covers = static_cast<std::size_t>(Rig::flesh);
  return part;
}

Shape Kit::hanging_over(Part part, float low, float high, float flare) const {
  const Shape& under = sculpture_.parts[static_cast<std::size_t>(part)].shape;
  // Parts are stored in the bind pose, hence the way back to the hips' frame, where drape()
  // expects its shape.
  return tent(under.in(bind[hips_bone].inverse()), low, high, flare);
}

Part Kit::fix(Bone bone, const Shape& shape, const Material& material, float detail) {
  const Shape placed = on(bone, shape);
  return add(is_limb(bone) ? placed.mirrored() : placed, material, rigid(bone), detail);
}

Part Kit::streamer(Bone bone, const std::vector<vec4>& points, vec3 squash,
                   const Material& material, float stiffness) {
  return add(on(bone, strand(points, squash)), material, trail(bone, points, stiffness));
}

void Kit::paint(Part part, const Drawing& drawing, const Brush& brush) {
  const Rigid frame = bind[brush.bone] * Rigid{vec3(0), rotation_of({0, brush.yaw, 0})};
  for (const auto& polygon : drawing) {
    std::vector<vec4> planes;
    for (const vec3 edge : edges_of(polygon)) {
      // Scaling the offset makes the drawing grow with the head or hand, as on() does for shapes.
      planes.emplace_back(edge.x, edge.y, 0, edge.z * scale_of(brush.bone));
    }
    planes.emplace_back(z_axis, 0);  // the near side only
    if (is_limb(brush.bone)) planes.emplace_back(-z_axis, 0.9F);
    add_paint(part, frame, planes, brush);
  }
}

void Kit::band(Part part, Bone bone, float low, float high, const Material& material) {
  const float scale = scale_of(bone);
  std::vector<vec4> planes{{y_axis, -low * scale}, {-y_axis, high * scale}};
  // A slab between two heights has no sides, and would run on into the other limb of the same
  // part.
  if (is_limb(bone)) planes.insert(planes.end(), {{x_axis, 1.05F}, {-x_axis, 1.05F}});
  add_paint(part, bind[bone], planes,
            {.bone = bone, .material = material, .mirrored = is_limb(bone)});
}

void Kit::add_paint(Part part, const Rigid& frame, const std::vector<vec4>& planes,
                    const Brush& brush) {
  // Paint on what bends needs more room, as it does not bend exactly as the surface does.
  const int layer = brush.layer + (brush.bone == head_bone ? 0 : 5);
  Sculpture::Paint paint{static_cast<std::size_t>(part), {}, brush.material, layer, brush.variant};
  for (const vec4 plane : planes) {
    const vec3 normal = frame.rotation * vec3(plane);
    // For an unrotated bone at height 3, a band's lower edge at 0.2 has offset -0.2, which becomes
    // -3.2: y must reach 3.2.
    paint.planes.emplace_back(normal, plane.w - glm::dot(normal, frame.position));
  }
  if (brush.mirrored) {
    // Cuts the drawing at the middle and keeps x >= 0; the flipped planes then give its twin.
    paint.planes.emplace_back(x_axis, 0);
    sculpture_.paints.push_back(paint);
    for (vec4& plane : paint.planes) plane.x = -plane.x;
  }
  sculpture_.paints.push_back(paint);
}

// First the point is shared between torso and limbs by how near it is to each, and then along
// each of those by where it lies between the joints.
BoneWeights Kit::flesh_weights(vec3 point) const {
  using glm::smoothstep;
  const auto nearness = [](float distance) { return glm::exp(-distance / 0.1F); };
  const float height = point.y - skeleton.hip_height();
  BoneWeights weights{};

  // Drops to 0 away from the middle, so that the tops of the shoulders do not follow the neck.
  const float near_the_neck = smoothstep(0.75F * build.neck, 0.45F * build.neck, glm::abs(point.x));
  share_along(weights, hips_bone, nearness(anatomy.smooth_torso(point)),
              {smoothstep(0.25F, 0.95F, height), smoothstep(0.85F, 1.6F, height),
               smoothstep(2.2F, 2.6F, height) * near_the_neck, smoothstep(2.55F, 2.95F, height)});

  for (const std::size_t side : {std::size_t{0}, left_to_right}) {
    const vec3 left = point * vec3(side == 0 ? 1 : -1, 1, 1);
    const auto past = [&](Bone bone, float width) {
      // The joint is a plane square to the mean direction of its two bones, and a point on it gets
      // 0.5. The bone above must be bone - 1.
      const vec3 down =
          glm::normalize(bind[bone - 1].rotation * -y_axis + bind[bone].rotation * -y_axis);
      return smoothstep(-width, width, glm::dot(left - bind[bone].position, down));
    };
    share_along(weights, left_arm + side, nearness(anatomy.arm(left)),
                {past(left_forearm, 0.26F), past(left_hand, 0.11F)});
    share_along(weights, left_thigh + side,
                nearness(anatomy.leg(left)) * smoothstep(0.3F, -0.4F, height),
                {past(left_shin, 0.3F), past(left_foot, 0.14F)});
  }
  return weights;
}

BoneWeights Kit::skirt_weights(vec3 point) const {
  // The three weights sum to 1: at 0.65 below the hips and x 0, each thigh has 0.5.
  const float pushed = glm::smoothstep(0.3F, -0.65F, point.y - skeleton.hip_height());
  const float left = glm::smoothstep(-0.42F, 0.42F, point.x);
  BoneWeights weights{};
  weights[hips_bone] = 1 - pushed;
  weights[left_thigh] = pushed * left;
  weights[right_thigh] = pushed * (1 - left);
  return weights;
}

Mesh Kit::finish() const { return sculpture_.to_mesh(solid_triangles); }

}  // namespace gates
