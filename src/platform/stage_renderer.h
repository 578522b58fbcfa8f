#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/stage.h"
#include "platform/draw_counts.h"
#include "platform/gl.h"

namespace gates {

// Draws stages: scenery, floor shadows, cel-shaded and inked models, then haze and effects.
class StageRenderer {
 public:
  explicit StageRenderer(DrawCounts& counts) : counts_(counts) {}

  // `ink` is the width of outlines, as a fraction of the picture's height.
  gl::Texture& draw(const Stage& stage, gl::Target& target, float ink);

 private:
  struct Upload {
    explicit Upload(const Mesh& mesh);

    gl::VertexArray layout;
    gl::Buffer vertices, indices;
  };

  // A prop that is in view. A skinned one has its posed vertices in `posed`.
  struct Visible {
    const Prop& prop;
    const Upload& upload;
    GLuint posed = 0;
  };

  std::vector<Visible> gather(const Stage& stage);
  GLuint upload_pose(const Prop& prop, std::size_t slot);
  void begin(const gl::Program& program, const Stage& stage) const;
  static void bind(const gl::Program& program, const Visible& visible, const mat4& world);
  void draw_range(IndexRange range);

  void draw_flat(const Stage& stage, const std::vector<Visible>& all, Shading shading);
  void draw_cel(const Stage& stage, const std::vector<Visible>& all);
  void draw_ink(const Stage& stage, const std::vector<Visible>& all, float ink);
  void draw_shadows(const Stage& stage, const std::vector<Visible>& all);

  DrawCounts& counts_;
  gl::Program flat_{"flat.vert", "flat.frag"};
  gl::Program cel_{"cel.vert", "cel.frag"};
  gl::Program ink_{"ink.vert", "flat.frag"};
  gl::Program shadow_{"shadow.vert", "flat.frag"};
  std::map<std::weak_ptr<const Mesh>, Upload, std::owner_less<>> uploads_;
  std::vector<gl::Buffer> pose_buffers_;
  std::vector<SkinnedVertex> skinned_;
  mat4 view_projection_{1};
};

}  // namespace gates
