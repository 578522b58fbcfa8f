/*
 * Makes textures from SVG files, from rendered stages and from text, and keeps each one in a map
 * until begin_frame drops it. begin_frame belongs before a frame's requests: it compares the
 * screen size and sweeps out the text that no call to text asked for since the sweep before. The
 * pointers handed out lead into the maps, so they hold only until the entry is erased. A drawing
 * or text that fails stays in its map as an empty entry, so the error is logged once and not on
 * each frame.
 */
#include "platform/texture_cache.h"

#include <utility>

#include <SDL_image.h>

#include "platform/files.h"

namespace gates {
namespace {

constexpr int smallest_text = 6;           // pixels
constexpr float portrait_fraction = 0.4F;  // of the screen's height
constexpr float portrait_ink = 0.009F;

// Multiplies colour by alpha on the way: (200, 100, 50) at alpha 128 becomes (100, 50, 25). A null
// surface or a failed conversion gives an empty result.
std::optional<gl::Texture> to_texture(const Surface& surface) {
  if (!surface) return {};
  const Surface straight(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!straight) return {};
  std::vector<glm::u8vec4> pixels;
  pixels.reserve(static_cast<std::size_t>(straight->w) * static_cast<std::size_t>(straight->h));
  for (std::ptrdiff_t y = 0; y < straight->h; ++y) {
    // The pitch is in bytes and may include padding after the row, so it, not the width, leads to
    // the next row.
    const auto* row = static_cast<const glm::u8vec4*>(straight->pixels) + y * straight->pitch / 4;
    for (const glm::u8vec4 pixel : std::span(row, static_cast<std::size_t>(straight->w))) {
      // The product is taken in int, as 255 * 255 would not fit in a byte.
      pixels.emplace_back(glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a);
    }
  }
  return gl::Texture({straight->w, straight->h}, pixels.data());
}

// A size of 0 by 0 gives the drawing's own size.
Surface rasterise(const std::string& file, glm::ivec2 box) {
  const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(asset_path(file).c_str(), "rb"));
  return Surface(source ? IMG_LoadSizedSVG_RW(source.get(), box.x, box.y) : nullptr);
}

// Rasterises twice, first to learn the natural size. A drawing of 64 by 32 at a unit of 1.5 comes
// out at 96 by 48. The minimum of 1 matters, since 0 by 0 would ask for the natural size again.
Surface rasterise_frame(const std::string& file, float unit) {
  const Surface natural = rasterise(file, {0, 0});
  if (!natural) return nullptr;
  return rasterise(file, glm::max(glm::round(vec2(natural->w, natural->h) * unit), 1.0F));
}

}  // namespace

TextureCache::FontSystem::FontSystem() {
  if (TTF_Init() != 0) fail_with_sdl_error("cannot set text");
}

TextureCache::TextureCache(StageRenderer& stages, Log& log) : stages_(stages), log_(log) {}

void TextureCache::begin_frame(vec2 screen_size) {
  // Text stays, because its key already holds its size in pixels and its box.
  if (screen_size != std::exchange(screen_size_, screen_size)) {
    fonts_.clear();
    drawings_.clear();
    portraits_.clear();
  }
  // The sweep comes before the marks are cleared; the other way round it would erase all text.
  std::erase_if(texts_, [](const auto& entry) { return !entry.second.in_use; });
  for (auto& [key, entry] : texts_) entry.in_use = false;
}

const gl::Texture* TextureCache::drawing(const Sprite& sprite, vec2 box, float unit) {
  const bool is_frame = sprite.border > 0;
  // A frame is keyed as 0 by 0, so one texture serves every box.
  const glm::ivec2 size = is_frame ? vec2(0) : glm::max(glm::round(box), 1.0F);
  const auto [entry, is_new] = drawings_.try_emplace({&sprite, size.x, size.y});
  auto& texture = entry->second;
  if (is_new) {
    texture =
        to_texture(is_frame ? rasterise_frame(sprite.file, unit) : rasterise(sprite.file, size));
    if (!texture) log_.error("cannot draw " + sprite.file + ": " + SDL_GetError());
  }
  return texture ? &*texture : nullptr;
}

const gl::Texture* TextureCache::portrait(const Sprite& sprite) {
  if (!has_portrait(sprite)) {
    // The portrait is square: a screen 720 high gives a side of 288.
    gl::Target target(
        glm::ivec2(glm::max(static_cast<int>(screen_size_.y * portrait_fraction), 8)));
    gl::Texture& drawn = stages_.draw(sprite.stage(), target, portrait_ink);
    // The minifying filter set below reads smaller levels, which must exist before the texture can
    // be sampled.
    glBindTexture(GL_TEXTURE_2D, drawn.id);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    portraits_.emplace(&sprite, std::move(drawn));
  }
  return &portraits_.at(&sprite);
}

const gl::Texture* TextureCache::text(const TextDraw& draw, float unit) {
  const TextStyle& style = draw.style;
  const int pixels = glm::max(static_cast<int>(glm::round(style.size * unit)), smallest_text);
  const glm::ivec2 box = draw.place.rect.size;
  const auto [entry, is_new] = texts_.try_emplace(
      {draw.text, style.typeface, pixels, box.x, box.y, style.align, style.wraps});
  auto& [texture, in_use] = entry->second;
  // Set for failed text too, which keeps its empty entry from being swept and tried again while it
  // is shown.
  in_use = true;
  if (is_new) {
    texture = to_texture(set_text(draw, pixels));
    if (!texture) log_.error(std::string("cannot set text: ") + SDL_GetError());
  }
  return texture ? &*texture : nullptr;
}

TTF_Font* TextureCache::font(Typeface typeface, int pixels) {
  // A font that fails to open leaves a null here, so the next call tries again.
  auto& font = fonts_[{typeface, pixels}];
  if (!font) {
    const char* file = typeface == Typeface::heading ? "BebasNeue-Bold.otf" : "Yrsa-Medium.ttf";
    font.reset(TTF_OpenFont(asset_path(std::string("fonts/") + file).c_str(), pixels));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  }
  return font.get();
}

// White, to be tinted as it is drawn. Text that does not fit is set again, smaller.
Surface TextureCache::set_text(const TextDraw& draw, int pixels) {
  constexpr SDL_Color opaque_white{255, 255, 255, 255};
  TTF_Font* face = font(draw.style.typeface, pixels);
  if (face == nullptr) return nullptr;
  const vec2 box = draw.place.rect.size;

  Surface surface;
  if (draw.style.wraps) {
    const bool centred = draw.style.align == Align::centre;
    // Alignment is a state of the font, which several styles may share, so it is set before each
    // wrapped rendering.
    TTF_SetFontWrappedAlign(face, centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
    surface.reset(TTF_RenderUTF8_Blended_Wrapped(face, draw.text.c_str(), opaque_white,
                                                 static_cast<Uint32>(glm::max(box.x, 1.0F))));
  } else {
    surface.reset(TTF_RenderUTF8_Blended(face, draw.text.c_str(), opaque_white));
  }
  if (!surface || pixels <= smallest_text) return surface;

  // Smaller wrapped text has both lower lines and more words on each, so its height falls roughly
  // with the square of the size: 200 high in a box of 50 gives a factor of 0.5. A single line
  // shrinks in proportion.
  const float room = draw.style.wraps ? glm::sqrt(saturate(box.y / static_cast<float>(surface->h)))
                                      : saturate(box.x / static_cast<float>(surface->w));
  if (room >= 1) return surface;
  // Truncation makes each attempt at least a pixel smaller, down to smallest_text, where the text
  // is returned whether it fits or not.
  return set_text(draw,
                  glm::max(static_cast<int>(static_cast<float>(pixels) * room), smallest_text));
}

}  // namespace gates
