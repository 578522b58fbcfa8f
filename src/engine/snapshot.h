#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/stage.h"
#include "engine/ui.h"

namespace gates {

// Rectangles are in pixels. What is drawn at `rect` is then magnified into `shown`, so that a
// widget that pulses is not rasterised anew in every frame.
struct Placement {
  Rect rect;
  Rect shown;
};

struct ImageDraw {
  Placement place;
  const Sprite* sprite = nullptr;
  Colour tint = white;
  Fit fit = Fit::stretch;
  float fill = 1;
  bool mirrored = false;
  float spin = 0;
};

struct TextDraw {
  Placement place;
  std::string text;
  TextStyle style;
};

using FlatDraw = std::variant<ImageDraw, TextDraw>;

// One frame as plain data: all that a renderer gets to see of the game.
struct Snapshot {
  vec2 window_size{0};
  Rect screen;  // within the window; all else is placed from its corner
  Stage stage;
  std::vector<FlatDraw> overlay;  // back to front
};

Snapshot take_snapshot(Scene& scene);

}  // namespace gates
