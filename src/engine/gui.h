#pragma once

#include <algorithm>
#include <vector>

#include "engine/input.h"
#include "engine/snapshot.h"

namespace gates {

// One immediate-mode pass. Rectangles are in pixels, and what it draws lies over the retained UI.
class Gui {
 public:
  explicit Gui(std::vector<Click> clicks = {}) : clicks_(std::move(clicks)) {}

  // A missing sprite draws nothing.
  void draw(const Rect& rect, const Sprite* sprite, Fit fit) {
    if (sprite != nullptr) drawn_.push_back({.place = {rect, rect}, .sprite = sprite, .fit = fit});
  }

  // An invisible button. True if it was clicked in this frame.
  [[nodiscard]] bool button(const Rect& rect) const {
    return std::ranges::any_of(clicks_, [&](const Click& click) {
      return rect.contains(click.down) && rect.contains(click.up);
    });
  }

  [[nodiscard]] const std::vector<ImageDraw>& drawn() const { return drawn_; }

 private:
  std::vector<Click> clicks_;
  std::vector<ImageDraw> drawn_;
};

}  // namespace gates
