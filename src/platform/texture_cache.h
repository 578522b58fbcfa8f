#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/log.h"
#include "engine/snapshot.h"
#include "platform/sdl.h"
#include "platform/stage_renderer.h"

namespace gates {

// Sprites and text as textures, each made at the size in pixels at which it is shown.
class TextureCache {
 public:
  TextureCache(StageRenderer& stages, Log& log);

  // Each gives null, and logs an error, for something that cannot be drawn.
  // The drawing keeps its shape and just fits `box`. A frame goes by `unit` instead.
  const gl::Texture* drawing(const Sprite& sprite, vec2 box, float unit);
  const gl::Texture* portrait(const Sprite& sprite);
  const gl::Texture* text(const TextDraw& draw, float unit);

  [[nodiscard]] bool has_portrait(const Sprite& sprite) const {
    return portraits_.contains(&sprite);
  }

  // Forgets what was made for another size of screen, and text that is no longer shown.
  void begin_frame(vec2 screen_size);

 private:
  struct FontSystem {
    FontSystem();
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;
    ~FontSystem() { TTF_Quit(); }
  };

  struct TextEntry {
    std::optional<gl::Texture> texture;
    bool in_use = true;
  };

  using DrawingKey = std::tuple<const Sprite*, int, int>;
  using TextKey = std::tuple<std::string, Typeface, int, int, int, Align, bool>;

  TTF_Font* font(Typeface typeface, int pixels);
  Surface set_text(const TextDraw& draw, int pixels);

  StageRenderer& stages_;
  Log& log_;
  FontSystem font_system_;
  vec2 screen_size_{1280, 720};
  std::map<std::pair<Typeface, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
  std::map<DrawingKey, std::optional<gl::Texture>> drawings_;
  std::map<const Sprite*, gl::Texture> portraits_;
  std::map<TextKey, TextEntry> texts_;
};

}  // namespace gates
