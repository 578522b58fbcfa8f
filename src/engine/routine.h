#pragma once

#include <coroutine>
#include <utility>

#include "engine/clock.h"

namespace gates {

struct Wait {
  Ticks length;
};

// Scaled game time. Any wait, even of 0, lasts at least until the next frame.
inline Wait seconds(float length) { return {to_ticks(length)}; }

// A wait that ends in the next frame in which time passes, where one of 0 ends in a pause too.
inline constexpr float one_frame = to_seconds(frame_length);

// A timed routine: a coroutine that does nothing until a script starts it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Ticks wait{};

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    std::suspend_always await_transform(Wait requested) {
      wait = requested.length;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  [[nodiscard]] bool ended() const { return handle_.done(); }

  // Runs up to the next wait and returns its length.
  [[nodiscard]] Ticks advance() const {
    const Handle handle = handle_;  // The step may start others, and so move this object.
    handle.resume();
    return handle.promise().wait;
  }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace gates
