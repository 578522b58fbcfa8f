#include "platform/renderer.h"

#include <optional>

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/overlay_renderer.h"

namespace gates {
namespace {

constexpr float ink_width = 0.003F;  // of the screen's height

// A software renderer takes and frees megabytes in each draw call. Handing them back to the system
// each time, only to fault them in again, costs a third of the frame.
void keep_freed_memory() {
#ifdef __GLIBC__
  constexpr int megabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 16 * megabyte);
  mallopt(M_TRIM_THRESHOLD, 32 * megabyte);
#endif
}

}  // namespace

struct Renderer::Parts {
  explicit Parts(Log& log) : textures(stages, log) {}

  DrawCounts counts;
  StageRenderer stages{counts};
  TextureCache textures;
  OverlayRenderer overlay{textures, counts};
  std::optional<gl::Target> target;
  glm::ivec2 window_size{0};
};

Renderer::Renderer(Log& log) : log_(log), parts_(std::make_unique<Parts>(log)) {
  keep_freed_memory();
}

Renderer::~Renderer() = default;

void Renderer::start_afresh() {
  parts_.reset();  // First, as the new context gives out the names that the old parts delete.
  parts_ = std::make_unique<Parts>(log_);
}

DrawCounts Renderer::draw(const Snapshot& snapshot) {
  auto& [counts, stages, textures, overlay, target, window_size] = *parts_;
  window_size = snapshot.window_size;
  textures.begin_frame(snapshot.screen.size);
  // Portraits have targets of their own, so they cannot be drawn in the midst of the overlay.
  for (const FlatDraw& item : snapshot.overlay) {
    const auto* image = std::get_if<ImageDraw>(&item);
    if (image != nullptr && image->sprite != nullptr) prepare(*image->sprite);
  }

  counts = {};
  const glm::ivec2 size = snapshot.screen.size;
  if (!target || target->size() != size) target.emplace(size);
  overlay.draw(stages.draw(snapshot.stage, *target, ink_width), snapshot);
  return counts;
}

bool Renderer::prepare(const Sprite& sprite) {
  if (!sprite.stage || parts_->textures.has_portrait(sprite)) return false;
  parts_->textures.portrait(sprite);
  return true;
}

void Renderer::finish() { glFinish(); }

void Renderer::save_picture(const std::string& path) const {
  if (!parts_->target) throw PlatformError("nothing has been drawn");
  const glm::ivec2 size = parts_->window_size;
  const Surface picture(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!picture) fail_with_sdl_error("no room for the picture");
  for (int row = 0; row < size.y; ++row) {
    glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 static_cast<char*>(picture->pixels) + std::ptrdiff_t{row} * picture->pitch);
  }
  if (IMG_SavePNG(picture.get(), path.c_str()) != 0) fail_with_sdl_error("cannot write " + path);
}

}  // namespace gates
