#pragma once

#include <optional>
#include <string>

#include "engine/script.h"

namespace gates {

// Lengths are in UI units. A screen is 720 of them high and at least 960 wide.
float pixels_per_unit(vec2 screen_size);

// A rectangle tied to its parent's. Anchors and pivot are fractions, from the top left.
struct Layout {
  vec2 anchor_low{0};
  vec2 anchor_high{1};
  vec2 pivot{0.5F};
  vec2 offset{0};
  vec2 size{0};  // added to the distance between the anchors

  [[nodiscard]] Rect within(const Rect& parent, float unit) const;
};

// Makes its object a part of the screen's UI. Later objects are drawn over earlier ones.
class Widget : public Component {
 public:
  explicit Widget(const Layout& initial) : layout(initial) {}

  Layout layout;
  bool blocks_touches = false;
  // These two change how the widget and its children look, but not where they are touched.
  float opacity = 1;
  float zoom = 1;

  // In pixels.
  [[nodiscard]] Rect rect() const;
};

enum class Fit { stretch, contain, cover };

// A sprite, or without one a plain colour, over its object's widget.
class Image : public Component {
 public:
  explicit Image(const Sprite* picture = nullptr, Colour colour = white)
      : sprite(picture), tint(colour) {}

  const Sprite* sprite;
  Colour tint;
  Fit fit = Fit::stretch;
  bool enabled = true;
  bool mirrored = false;  // also makes the fill grow from the right
  float spin = 0;         // radians, clockwise

  [[nodiscard]] float fill() const { return fill_; }
  void set_fill(float fraction) { fill_ = fraction > 0 ? glm::min(fraction, 1.0F) : 0; }

 private:
  float fill_ = 1;
};

enum class Typeface { heading, prose };
enum class Align { left, centre, right };

struct TextStyle {
  Typeface typeface = Typeface::heading;
  float size = 32;  // UI units; text that would not fit its widget is set smaller
  Colour colour = white;
  Align align = Align::centre;
  bool wraps = false;
  Colour shadow{0};
};

class Label : public Component {
 public:
  Label(std::string initial, const TextStyle& look) : text(std::move(initial)), style(look) {}

  std::string text;
  TextStyle style;

  void show(int number) { text = std::to_string(number); }
};

class Button : public Component {
 public:
  Binding on_click;    // a finger that went down on the button is lifted on it
  Binding on_press;    // a finger goes down on it
  Binding on_release;  // its last finger is gone, for whatever reason
  char key = 0;        // a key of the keyboard that acts as a finger on it
  bool enabled = true;
  bool for_holding = false;  // a finger or key that is already down when it appears holds it
  bool costly = false;  // the second half of a double tap misses it, if the first made it appear

  [[nodiscard]] bool held() const { return fingers_ > 0; }
  [[nodiscard]] bool usable() const { return enabled && object().shown(); }
  // Usable, and not covered.
  [[nodiscard]] bool in_reach() const;
  // Whether a finger that lands on it in the next frame presses it.
  [[nodiscard]] bool listens() const { return enabled && (!costly || deaf_frames_ == 0); }
  [[nodiscard]] std::string_view handler_name() const {
    return on_click.name().empty() ? on_press.name() : on_click.name();
  }

 private:
  friend class Touches;
  int fingers_ = 0;
  std::optional<int> deaf_frames_;  // of a costly button; nothing while it is out of reach
};

// The topmost shown button or touch-blocking widget at that pixel.
Ref<Object> touch_target(const Scene& scene, vec2 point);
// The buttons that would take a touch now.
std::vector<Ref<Button>> reachable_buttons(const Scene& scene);
vec2 centre_of(const Button& button);

}  // namespace gates
