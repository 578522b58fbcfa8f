#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/input.h"

struct SDL_Window;
union SDL_Event;

namespace gates {

struct WindowOptions {
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool offscreen = false;  // needs no display, and is only good for taking pictures
};

// The window with its OpenGL ES 3.0 context, and the input that arrives at it.
class Window {
 public:
  // Throws if there is no display or no OpenGL ES 3.0.
  explicit Window(const WindowOptions& options);
  ~Window();

  // What has happened since the last call.
  std::vector<InputEvent> poll();
  // Sleeps until there is something to poll.
  static void wait_for_event();
  void present() const;

  [[nodiscard]] vec2 size_in_pixels() const;
  [[nodiscard]] bool closed() const { return closed_; }
  // Minimised, or behind another app on a phone.
  [[nodiscard]] bool suspended() const { return minimised_ || in_background_; }
  // True once for each time that the GL context was lost and replaced.
  bool take_new_context() { return std::exchange(has_new_context_, false); }

 private:
  struct Handles;

  void adopt_new_context();
  void follow_window_event(const SDL_Event& event, std::vector<InputEvent>& input);
  void translate_input(const SDL_Event& event, std::vector<InputEvent>& input) const;

  std::unique_ptr<Handles> handles_;
  bool closed_ = false;
  bool minimised_ = false;
  bool in_background_ = false;
  bool has_new_context_ = false;
};

}  // namespace gates
