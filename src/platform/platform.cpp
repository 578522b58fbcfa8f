/*
 * Drives the game in real time. Each round of `run` takes in events, starts the renderer afresh if
 * the GL context is new, asks the pacer how many frames are due, steps the engine that often and
 * draws once. It sleeps when no frame is due, and waits for an event while the window is
 * suspended.
 */
#include "platform/platform.h"

#include <optional>
#include <thread>
#include <utility>

#include "engine/frame_pacer.h"
#include "platform/files.h"
#include "platform/sdl.h"

namespace gates {

Platform::Platform(const WindowOptions& options, Log& log)
    : window_(options), renderer_(log), audio_(log), browser_(log) {}

void Platform::run(Engine& engine) {
  using RealTime = std::chrono::steady_clock;
  Device& device = engine.services().device;
  FramePacer pacer;
  auto last = RealTime::now();

  while (!window_.closed() && !device.quitting()) {
    const std::vector<InputEvent> input = window_.poll();
    device.window_size = window_.size_in_pixels();
    for (const InputEvent& event : input) engine.queue(event);
    if (window_.take_new_context()) renderer_.start_afresh();
    browser_.poll();
    if (window_.suspended() && !window_.closed()) {
      Window::wait_for_event();
      // Or the pacer would be handed the time spent suspended as time to catch up on.
      last = RealTime::now();
      continue;
    }

    const auto now = RealTime::now();
    const int due = pacer.frames_due(now - std::exchange(last, now));
    if (due == 0) {
      std::this_thread::sleep_for(pacer.until_next_frame());
      continue;
    }
    for (int frame = 0; frame < due; ++frame) engine.step();
    renderer_.draw(engine.snapshot());
    window_.present();
  }
}

std::optional<std::string> Platform::read_asset(const std::string& name) {
  return read_asset_file(name);
}

bool Platform::prepare(const Sprite& sprite) { return renderer_.prepare(sprite); }

void Platform::keep_awake() { SDL_DisableScreenSaver(); }

}  // namespace gates
