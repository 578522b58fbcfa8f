#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace gates {

// The real machine: window, renderer, audio and browser.
class Platform : public Host {
 public:
  // Throws a `std::runtime_error` with one line for the user if the game cannot run here.
  Platform(const WindowOptions& options, Log& log);

  // Runs the engine in real time, until the window is closed or the game quits.
  void run(Engine& engine);

  std::optional<std::string> read_asset(const std::string& name) override;
  bool prepare(const Sprite& sprite) override;
  void play(const Sound& sound, float volume) override { audio_.play(sound, volume); }
  void open_link(const std::string& address) override { browser_.open(address); }
  void keep_awake() override;

 private:
  Window window_;
  Renderer renderer_;
  Audio audio_;
  Browser browser_;
};

}  // namespace gates
