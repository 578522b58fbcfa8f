#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace gates {

// Game time is a whole number of ticks, so that waits are as exact after hours as at the start.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 300'000>>;

inline constexpr Ticks frame_length = Ticks(std::chrono::seconds(1)) / 60;
inline constexpr Ticks physics_step_length = std::chrono::milliseconds(20);

inline Ticks to_ticks(float seconds) {
  return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}

constexpr float to_seconds(Ticks ticks) {
  return static_cast<float>(std::chrono::duration<double>(ticks).count());
}

class Clock {
 public:
  float time_scale = 1;

  [[nodiscard]] std::int64_t frame() const { return frame_; }
  [[nodiscard]] Ticks now() const { return now_; }
  [[nodiscard]] Ticks frame_ticks() const { return frame_ticks_; }

  // A frame of a pause. What a script does once a frame, it must not do in such a one.
  [[nodiscard]] bool stands_still() const { return frame_ticks_ == Ticks{}; }

  // Scaled seconds. Inside a physics step it is the length of that step.
  [[nodiscard]] float frame_time() const {
    return to_seconds(in_physics_step_ ? physics_step_length : frame_ticks_);
  }
  // Every game frame is equally long, so there is nothing to smooth.
  [[nodiscard]] float smoothed_frame_time() const { return frame_time(); }

  void begin_frame() {
    ++frame_;
    frame_ticks_ = Ticks(std::lround(static_cast<float>(frame_length.count()) * time_scale));
    now_ += frame_ticks_;
    physics_debt_ += frame_ticks_;
  }

  // True while another physics step is due in this frame.
  bool next_physics_step() {
    in_physics_step_ = physics_debt_ >= physics_step_length;
    if (in_physics_step_) physics_debt_ -= physics_step_length;
    return in_physics_step_;
  }

  // Makes the rhythm of a scene's physics steps independent of how long the last scene ran.
  void restart_physics() { physics_debt_ = frame_ticks_; }

 private:
  std::int64_t frame_ = 0;
  Ticks now_{};
  Ticks frame_ticks_{};
  Ticks physics_debt_{};
  bool in_physics_step_ = false;
};

}  // namespace gates
