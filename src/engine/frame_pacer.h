#pragma once

#include <algorithm>
#include <chrono>

#include "engine/clock.h"

namespace gates {

// Turns real time into whole game frames, whatever the rate of the display.
class FramePacer {
 public:
  // After a stall the game slows down rather than racing through what it missed.
  static constexpr int most_frames_in_a_row = 5;

  int frames_due(std::chrono::nanoseconds elapsed) {
    owed_ += elapsed;
    const auto due = owed_ / frame_length;
    owed_ %= frame_length;
    return static_cast<int>(std::min<std::int64_t>(due, most_frames_in_a_row));
  }

  [[nodiscard]] std::chrono::nanoseconds until_next_frame() const {
    return std::chrono::ceil<std::chrono::nanoseconds>(frame_length - owed_);
  }

 private:
  std::common_type_t<std::chrono::nanoseconds, Ticks> owed_{};
};

}  // namespace gates
