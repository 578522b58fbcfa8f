/*
 * Draws the finished stage and then the flat pictures and text over it into the window's
 * framebuffer. The public `draw` sets the screen size, the scale, the viewport, the vertex array
 * and the program; the private ones count on these and end in `submit`, which makes one draw call
 * for its quads. Depth testing and culling must be off and the blend function set for
 * premultiplied colours, as `StageRenderer::draw` leaves them.
 */
#include "platform/overlay_renderer.h"

#include <array>

namespace gates {
namespace {

constexpr glm::u8vec4 white_pixel{255};

// Carries a rectangle that was laid out within `place.rect` to where it is shown. Unless it is
// magnified, it lands on whole pixels and so stays sharp.
Rect as_shown(const Rect& area, const Placement& place) {
  // Taken from the widths alone. If 100 pixels are shown as 150, the zoom is 1.5 and a point 10
  // from the corner lands 15 from the shown one.
  const float zoom = place.shown.size.x / place.rect.size.x;
  const vec2 corner = place.shown.corner + (area.corner - place.rect.corner) * zoom;
  if (glm::abs(zoom - 1) > 1e-4F) return {corner, area.size * zoom};
  return {glm::round(corner), glm::round(area.size)};
}

Rect centred(vec2 size, const Rect& within) { return {within.centre() - size / 2.0F, size}; }

}  // namespace

OverlayRenderer::OverlayRenderer(TextureCache& textures, DrawCounts& counts)
    : textures_(textures), counts_(counts), blank_({1, 1}, &white_pixel) {
  // The layout remembers the buffer's name, not its contents, so `submit` can refill it without
  // setting the pointer again.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(0);
}

void OverlayRenderer::draw(const gl::Texture& backdrop, const Snapshot& snapshot) {
  screen_size_ = snapshot.screen.size;
  unit_ = pixels_per_unit(screen_size_);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (screen_size_ != snapshot.window_size) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const glm::ivec2 size = screen_size_;
  // Screen rows count from the top but GL's from the bottom: with a window 1000 high and the
  // screen ending at 900, the viewport starts at 100.
  const glm::ivec2 bottom_left = snapshot.screen.at({0, 1});
  glViewport(bottom_left.x, static_cast<GLint>(snapshot.window_size.y) - bottom_left.y, size.x,
             size.y);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  program_.use();
  program_.set("screen_size", screen_size_);

  glDisable(GL_BLEND);
  submit(backdrop, std::array{Quad{{vec2(0), screen_size_}}}, white);
  glEnable(GL_BLEND);
  for (const FlatDraw& item : snapshot.overlay) {
    std::visit([this](const auto& flat) { draw(flat); }, item);
  }
}

void OverlayRenderer::draw(const ImageDraw& image) {
  Rect box = image.place.rect;
  if (image.fill <= 0 || box.size.x < 1 || box.size.y < 1) return;
  const Sprite* sprite = image.sprite;
  const gl::Texture* texture = &blank_;
  Fit fit = image.fit;
  if (sprite != nullptr) {
    if (sprite->floating_height > 0) {
      box = centred(box.size * vec2(0.9F, sprite->floating_height), box);
      fit = Fit::contain;
    }
    // A stretched drawing is made as high as it is shown, so that it is only stretched sideways.
    const vec2 room = fit == Fit::contain ? box.size : vec2(screen_size_.x, box.size.y);
    texture = sprite->stage ? textures_.portrait(*sprite) : textures_.drawing(*sprite, room, unit_);
    if (texture == nullptr) return;
    if (sprite->border > 0) return draw_frame(image, *texture);
  }

  Quad quad{box};
  const vec2 natural = texture->size;
  const vec2 ratio = box.size / natural;
  if (fit == Fit::contain) {
    quad.area = centred(natural, box);  // It was drawn to fit.
  } else if (fit == Fit::cover) {
    // For a box of 200 by 100 and a texture of 100 by 100, the ratio is (2, 1), so the part is (1,
    // 0.5): the full width and the middle half of the height.
    quad.part = centred(ratio / glm::max(ratio.x, ratio.y), quad.part);
  }
  quad.area = as_shown(quad.area, image.place);
  // The quad starts at its right edge and runs left, so a partial fill keeps the right end on
  // screen. Its winding is reversed, which is why culling must be off.
  if (image.mirrored) quad.area = {quad.area.at({1, 0}), quad.area.size * vec2(-1, 1)};
  quad.area.size.x *= image.fill;
  quad.part.size.x *= image.fill;
  submit(*texture, std::array{quad}, image.tint, image.spin);
}

// Nine pieces: the corners as they are, the edges and the middle stretched.
void OverlayRenderer::draw_frame(const ImageDraw& image, const gl::Texture& texture) {
  const Rect area = as_shown(image.place.rect, image.place);
  const float border = glm::round(image.sprite->border * unit_);
  // Two borders must fit into the area: a border of 24 in an area 30 wide is shown 15 wide and
  // leaves no middle.
  const vec2 shown_border = glm::min(vec2(border), area.size / 2.0F);
  const vec2 part_border = border / vec2(texture.size);
  const auto piece = [](const Rect& whole, vec2 margin, int column, int row) {
    const std::array cuts{vec2(0), margin, whole.size - margin, whole.size};
    const auto cut = [&](int x, int y) { return vec2(cuts.at(x).x, cuts.at(y).y); };
    return Rect{whole.corner + cut(column, row), cut(column + 1, row + 1) - cut(column, row)};
  };

  std::array<Quad, 9> quads;
  for (int index = 0; Quad & quad : quads) {
    // Index 5 is column 2, row 1: the right edge. `quad.part` still holds the whole texture when
    // it is read here.
    quad = {piece(area, shown_border, index % 3, index / 3),
            piece(quad.part, part_border, index % 3, index / 3)};
    ++index;
  }
  submit(texture, quads, image.tint);
}

void OverlayRenderer::draw(const TextDraw& text) {
  const gl::Texture* texture = textures_.text(text, unit_);
  if (texture == nullptr) return;
  const TextStyle& style = text.style;
  const vec2 size = texture->size;
  // The same point of the text and of the box are brought together: at 0.5, text 40 wide in a box
  // 100 wide starts at 30. Wrapped text aligned left starts at the top.
  const vec2 alignment{static_cast<float>(style.align) / 2,
                       style.wraps && style.align == Align::left ? 0 : 0.5F};
  const auto draw_at = [&](vec2 offset, Colour colour) {
    const Rect area{text.place.rect.at(alignment) - size * alignment + offset, size};
    submit(*texture, std::array{Quad{as_shown(area, text.place)}}, colour);
  };
  if (style.shadow.a > 0) draw_at({0, glm::max(style.size * unit_ * 0.06F, 1.0F)}, style.shadow);
  draw_at(vec2(0), style.colour);
}

void OverlayRenderer::submit(const gl::Texture& texture, std::span<const Quad> quads, Colour tint,
                             float spin) {
  constexpr std::array<vec2, 6> two_triangles{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};
  const glm::mat2 turn{glm::cos(spin), glm::sin(spin), -glm::sin(spin), glm::cos(spin)};
  std::vector<vec4> corners;
  for (const auto& [area, part] : quads) {
    for (const vec2 corner : two_triangles) {
      const vec2 texel = part.at(corner);
      corners.emplace_back(area.centre() + turn * (area.at(corner) - area.centre()), texel.x,
                           texture.bottom_up ? 1 - texel.y : texel.y);
    }
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(vec4)),
               corners.data(), GL_STREAM_DRAW);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  // Blending expects premultiplied colours: (1, 0.5, 0) at opacity 0.5 becomes (0.5, 0.25, 0).
  program_.set("tint", vec4(vec3(tint) * tint.a, tint.a));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  ++counts_.draw_calls;
  counts_.triangles += static_cast<int>(corners.size() / 3);
}

}  // namespace gates
