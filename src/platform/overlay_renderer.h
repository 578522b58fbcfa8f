#pragma once

#include <span>

#include "platform/texture_cache.h"

namespace gates {

// Draws flat pictures and text on to the window.
class OverlayRenderer {
 public:
  OverlayRenderer(TextureCache& textures, DrawCounts& counts);

  // `backdrop` is the drawn stage, which fills the screen under everything else.
  void draw(const gl::Texture& backdrop, const Snapshot& snapshot);

 private:
  // A rectangle of the screen, in pixels, and the part of the texture that it shows, from 0 to 1.
  struct Quad {
    Rect area;
    Rect part{vec2(0), vec2(1)};
  };

  void draw(const ImageDraw& image);
  void draw(const TextDraw& text);
  void draw_frame(const ImageDraw& image, const gl::Texture& texture);
  void submit(const gl::Texture& texture, std::span<const Quad> quads, Colour tint, float spin = 0);

  TextureCache& textures_;
  DrawCounts& counts_;
  gl::Program program_{"quad.vert", "quad.frag"};
  gl::VertexArray layout_;
  gl::Buffer corners_;
  gl::Texture blank_;
  vec2 screen_size_{1};
  float unit_ = 1;
};

}  // namespace gates
