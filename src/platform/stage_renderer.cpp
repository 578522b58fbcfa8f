/*
 * Draws the 3D stage into a `Target` in passes over one list of visible props. `gather` culls,
 * uploads new meshes and poses skinned ones; `begin` then readies a program for a pass, `bind` a
 * prop, and `draw_range` issues and counts the call. Opaque passes come first and fill the depth
 * buffer, and the shadows and haze then test against it without writing. Culling, blending and
 * depth state carry over from pass to pass, so their order in `draw` matters.
 */
#include "platform/stage_renderer.h"

#include <cstddef>

namespace gates {
namespace {

// The `location` numbers of the shaders' inputs.
enum Attribute : GLuint { position, normal, colour, surface, motion };

constexpr float near_plane = 2;
constexpr float far_plane = 700;

const void* buffer_offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's way
}

template <class AnyVertex>
void point_at_positions_and_normals(GLuint buffer) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, sizeof(AnyVertex),
                        buffer_offset(offsetof(AnyVertex, position)));
  glVertexAttribPointer(normal, 3, GL_FLOAT, GL_FALSE, sizeof(AnyVertex),
                        buffer_offset(offsetof(AnyVertex, normal)));
}

template <class T>
void fill_buffer(GLenum kind, GLuint buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Works from right to left: world to eye, perspective, then the lens shift, which is measured in
// halves of the picture's height on both axes. In a picture of 1600 by 800, a shift of 0.5 moves
// it 200 pixels either way.
mat4 view_projection_of(const Stage& stage, vec2 size) {
  return glm::translate(mat4(1), vec3(stage.lens.shift * vec2(size.y / size.x, 1), 0)) *
         glm::perspective(glm::radians(stage.lens.field_of_view), size.x / size.y, near_plane,
                          far_plane) *
         stage.eye.inverse().matrix();
}

// The camera only ever travels sideways, so the other four planes would cull nothing.
bool is_off_to_one_side(const Bounds& bounds, const mat4& to_clip) {
  int left = 0;
  int right = 0;
  for (unsigned index = 0; index < 8; ++index) {
    const vec4 corner = to_clip * vec4(bounds.corner(index), 1);
    // The sides are counted apart: a box with four corners off to the left and four to the right
    // spans the picture and is kept.
    left += corner.x < -corner.w ? 1 : 0;
    right += corner.x > corner.w ? 1 : 0;
  }
  return left == 8 || right == 8;
}

bool is_mirrored(const mat4& world) { return glm::determinant(world) < 0; }

// Flattens the world on to the floor, along the light of the low sun behind the gate.
mat4 shadow_projection(float floor_height) {
  const vec3 slant{0.12F, 0, 0.24F};
  // Height above the floor slides a point along the slant. With the floor at 0, (1, 5, 0) lands on
  // (1.6, 0.02, 1.2); the 0.02 keeps shadow and floor from sharing a depth.
  mat4 flatten(1);
  flatten[1] = vec4(slant, 0);
  flatten[3] = vec4(vec3(0, floor_height + 0.02F, 0) - slant * floor_height, 1);
  return flatten;
}

}  // namespace

StageRenderer::Upload::Upload(const Mesh& mesh) {
  glBindVertexArray(layout);
  fill_buffer(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
  // The bound layout remembers the index buffer, so `draw_range` need not bind it. The positions
  // and normals are left to `bind`, as they may come from a pose.
  fill_buffer(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
  // Bytes from 0 to 255 reach the shader as 0 to 1. Each attribute takes four in a row, so the
  // order of fields in `Vertex` matters.
  const auto four_bytes = [](Attribute attribute, std::size_t offset) {
    glVertexAttribPointer(attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          buffer_offset(offset));
  };
  four_bytes(colour, offsetof(Vertex, colour));
  four_bytes(surface, offsetof(Vertex, openness));
  four_bytes(motion, offsetof(Vertex, layer));
  for (const Attribute attribute : {position, normal, colour, surface, motion}) {
    glEnableVertexAttribArray(attribute);
  }
}

gl::Texture& StageRenderer::draw(const Stage& stage, gl::Target& target, float ink) {
  std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
  view_projection_ = view_projection_of(stage, target.size());
  const std::vector<Visible> visible = gather(stage);

  target.begin();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  draw_cel(stage, visible);
  draw_ink(stage, visible, ink);
  draw_flat(stage, visible, Shading::scenery);

  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  draw_shadows(stage, visible);
  draw_flat(stage, visible, Shading::haze);
  glDisable(GL_DEPTH_TEST);
  draw_flat(stage, visible, Shading::overlay);
  return target.finish();
}

std::vector<StageRenderer::Visible> StageRenderer::gather(const Stage& stage) {
  std::vector<Visible> visible;
  std::size_t poses = 0;
  for (const Prop& prop : stage.props) {
    const bool skinned = !prop.appearance.bones.empty();
    // A skinned prop is kept regardless, as its bones may carry it outside the bounds of the mesh
    // at rest.
    if (!skinned && is_off_to_one_side(prop.mesh->bounds.grown(1), view_projection_ * prop.world)) {
      continue;
    }
    const Upload& upload = uploads_.try_emplace(prop.mesh, *prop.mesh).first->second;
    visible.push_back({prop, upload, skinned ? upload_pose(prop, poses++) : 0});
  }
  return visible;
}

// Skinned once here rather than in the shaders, which would repeat it for outline and shadow.
GLuint StageRenderer::upload_pose(const Prop& prop, std::size_t slot) {
  // Slots come in order from 0, so one new buffer at a time is enough; later pictures reuse them.
  if (slot == pose_buffers_.size()) pose_buffers_.emplace_back();
  skin(*prop.mesh, prop.appearance.bones, skinned_);
  fill_buffer(GL_ARRAY_BUFFER, pose_buffers_[slot], skinned_, GL_STREAM_DRAW);
  return pose_buffers_[slot];
}

void StageRenderer::begin(const gl::Program& program, const Stage& stage) const {
  program.use();
  program.set("view_projection", view_projection_);
  program.set("eye", stage.eye.position);
  program.set("time", stage.time);
}

void StageRenderer::bind(const gl::Program& program, const Visible& visible, const mat4& world) {
  glBindVertexArray(visible.upload.layout);
  // Each time, as a mesh may be posed in one picture and not in the next.
  if (visible.posed != 0) {
    point_at_positions_and_normals<SkinnedVertex>(visible.posed);
  } else {
    point_at_positions_and_normals<Vertex>(visible.upload.vertices);
  }
  // For a flattened shadow the determinant is about zero, so the answer means nothing there, but
  // culling is off by then.
  glFrontFace(is_mirrored(world) ? GL_CW : GL_CCW);
  program.set("world", world);
  program.set("tint", visible.prop.appearance.tint);
}

void StageRenderer::draw_range(IndexRange range) {
  if (range.count == 0) return;
  // GL wants the start in bytes: index 300 is byte 1200.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                 buffer_offset(range.first * sizeof(std::uint32_t)));
  ++counts_.draw_calls;
  counts_.triangles += static_cast<int>(range.count / 3);
}

void StageRenderer::draw_flat(const Stage& stage, const std::vector<Visible>& all,
                              Shading shading) {
  begin(flat_, stage);
  for (const Visible& visible : all) {
    if (visible.prop.appearance.shading != shading) continue;
    bind(flat_, visible, visible.prop.world);
    draw_range(visible.prop.mesh->surface);
  }
}

void StageRenderer::draw_cel(const Stage& stage, const std::vector<Visible>& all) {
  begin(cel_, stage);
  for (const Visible& visible : all) {
    const auto& [mesh, world, appearance] = visible.prop;
    if (appearance.shading != Shading::cel) continue;
    bind(cel_, visible, world);
    cel_.set("flash", appearance.flash);
    cel_.set("second_colours", appearance.second_colours ? 1.0F : 0.0F);
    cel_.set("facing", is_mirrored(world) ? -1.0F : 1.0F);
    draw_range(mesh->surface);
    draw_range(mesh->variants.at(appearance.variant));
  }
}

// An outline is the inside of a slightly swollen copy of the mesh.
void StageRenderer::draw_ink(const Stage& stage, const std::vector<Visible>& all, float ink) {
  begin(ink_, stage);
  // `ink` is a share of the picture's height. At distance 1 that height is twice the tangent of
  // half the field of view: at 90 degrees it is 2, so 0.003 becomes 0.006.
  ink_.set("width", ink * 2 * glm::tan(glm::radians(stage.lens.field_of_view) / 2));
  // With front faces culled only the inside of the copy remains. The scenery drawn next needs the
  // usual setting back.
  glCullFace(GL_FRONT);
  for (const Visible& visible : all) {
    bind(ink_, visible, visible.prop.world);
    draw_range(visible.prop.mesh->outlined);
  }
  glCullFace(GL_BACK);
}

void StageRenderer::draw_shadows(const Stage& stage, const std::vector<Visible>& all) {
  begin(shadow_, stage);
  shadow_.set("floor_centre", stage.floor.centre);
  shadow_.set("floor_radius", stage.floor.radius);
  // The stencil lets each pixel be darkened once, however many limbs fall on it.
  glEnable(GL_STENCIL_TEST);
  // A pixel passes while its count is 0, and being drawn raises it to 1. A fragment that fails the
  // depth test leaves the count alone, so a hidden limb does not use up the pixel.
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  for (const Visible& visible : all) {
    bind(shadow_, visible, shadow_projection(stage.floor.centre.y) * visible.prop.world);
    draw_range(visible.prop.mesh->shadow);
  }
  glDisable(GL_STENCIL_TEST);
}

}  // namespace gates
