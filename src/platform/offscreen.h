#pragma once

#include <optional>
#include <set>
#include <utility>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace gates {

// A host for tools: it draws with the real renderer, but only when asked and without a display.
class Offscreen : public Host {
 public:
  Offscreen(glm::ivec2 size, Log& log) : size_(size), log_(log) {}

  // Opened on first use. Throws if OpenGL ES 3.0 is missing.
  Renderer& renderer() {
    if (!window_) window_.emplace(WindowOptions{.size = size_, .offscreen = true});
    if (!renderer_) renderer_.emplace(log_);
    return *renderer_;
  }

  void take_picture(Engine& engine, const std::string& path) {
    for (const Sprite* sprite : std::exchange(unprepared_, {})) renderer().prepare(*sprite);
    renderer().draw(engine.snapshot());
    renderer().save_picture(path);
  }

  std::optional<std::string> read_asset(const std::string& name) override {
    return read_asset_file(name);
  }

  // Put off until a picture is taken, so that a load takes as many frames as without a renderer.
  bool prepare(const Sprite& sprite) override {
    unprepared_.insert(&sprite);
    return false;
  }

 private:
  glm::ivec2 size_;
  Log& log_;
  std::optional<Window> window_;
  std::optional<Renderer> renderer_;
  std::set<const Sprite*> unprepared_;
};

}  // namespace gates
