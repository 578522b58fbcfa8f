#pragma once

namespace gates {

// What one frame cost to draw.
struct DrawCounts {
  int draw_calls = 0;
  int triangles = 0;
};

}  // namespace gates
