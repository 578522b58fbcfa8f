#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "match/progress_store.h"

// The vocabulary that every screen is written in. Lengths are UI units: a screen is 720 high and
// at least 960 wide.
namespace gates::ui {

inline constexpr Colour ivory = rgb(0xFFF4DC);
inline constexpr Colour gold = rgb(0xF6C860);
inline constexpr Colour lilac = rgb(0xC4B8EC);
inline constexpr Colour night = rgb(0x100B2C);

inline constexpr float button_height = 80;  // 11% of the screen
inline constexpr float margin = 20;

namespace anchor {
inline constexpr vec2 top_left{0, 0}, top{0.5, 0}, top_right{1, 0};
inline constexpr vec2 left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
inline constexpr vec2 bottom_left{0, 1}, bottom{0.5, 1}, bottom_right{1, 1};
}  // namespace anchor

// The widget's own `anchor` point lies `offset` from the same point of its parent.
constexpr Layout at(vec2 anchor, vec2 offset, vec2 size) {
  return {anchor, anchor, anchor, offset, size};
}
// The parent's rectangle, less a margin on each side.
constexpr Layout inset(float left, float top, float right, float bottom) {
  return {vec2(0), vec2(1), vec2(0), {left, top}, {-left - right, -top - bottom}};
}
constexpr Layout inset(float all = 0) { return inset(all, all, all, all); }
// As wide as the parent less `sides` on each side, `y` below its top.
constexpr Layout line(float y, float height, float sides = 0) {
  return {anchor::top_left, anchor::top_right, anchor::top, {0, y}, {-2 * sides, height}};
}

TextStyle heading(float size, Colour colour = ivory, Align align = Align::centre);
TextStyle prose(float size, Colour colour = ivory, Align align = Align::centre);

// Covers the screen. Later layers lie over earlier ones.
Object& layer(Scene& scene, std::string name = {});
Object& group(Object& parent, const Layout& layout, std::string name = {});
// `name` is the stem of a file of "assets/ui".
const Sprite* sprite(const Object& any, std::string_view name);
// Keeps its shape.
Image& picture(Object& parent, std::string_view name, const Layout& layout);
// A frame or a fill, which takes the widget's shape.
Image& stretched(Object& parent, std::string_view name, const Layout& layout,
                 std::string object_name = {});
Image& colour_fill(Object& parent, Colour colour, const Layout& layout);
Label& text(Object& parent, std::string words, const Layout& layout, const TextStyle& style);

Object& panel(Object& parent, const Layout& layout);
// A heading over the ornament, along the top of its parent.
void title(Object& parent, std::string words, float y = 26);
// Dims and blocks all that is behind it.
Object& scrim(Scene& scene, std::string name = {});
// A fighter's picture on its own colour, in a frame.
Image& portrait(Object& parent, Fighter fighter, const Layout& layout);

std::string_view icon_of(Currency currency);
// An icon and a number on a plaque.
Label& amount(Object& parent, std::string_view icon, const Layout& layout);
// Coins and the three stones side by side. The labels are in the order of `Currency`.
std::array<Ref<Label>, 4> purse(Object& parent, const Layout& layout);

enum class Tone { plain, primary, danger, guard };

struct Choice {
  std::string caption;
  Script& script;
  std::string_view handler;
  Tone tone = Tone::plain;
  bool costly = false;
};

// For a choice that spends or erases something: no stray half of a double tap makes it.
inline Choice costly(Choice choice) {
  choice.costly = true;
  return choice;
}

Button& button(Object& parent, const Layout& layout, const Choice& choice, std::string name = {});
// With an icon for a caption, and bound to nothing yet.
Button& round_button(Object& parent, const Layout& layout, std::string_view icon,
                     Tone tone = Tone::plain);
Button& arrow_button(Object& parent, const Layout& layout, bool points_left, Script& script,
                     std::string_view handler);
void back_button(Object& parent, Script& script, std::string_view handler);
// Buttons of equal size that share out `layout`.
void column(Object& parent, const Layout& layout, const std::vector<Choice>& choices);
void row(Object& parent, const Layout& layout, const std::vector<Choice>& choices);

struct Popup {
  Object& whole;
  Object& panel;
};

// A message with its answers, hidden at first.
Popup popup(Scene& scene, std::string heading_words, std::string message,
            const std::vector<Choice>& answers);

}  // namespace gates::ui
