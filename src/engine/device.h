#pragma once

#include <string>
#include <string_view>

#include "engine/host.h"
#include "engine/log.h"
#include "engine/math.h"

namespace gates {

// An http or https address with a host, and without spaces or control characters.
bool is_web_address(std::string_view address);

// The phone or computer, as scripts see it.
class Device {
 public:
  Device(Host& host, Log& log) : host_(host), log_(log) {}

  vec2 window_size{1280, 720};  // pixels
  bool back_key_down = false;   // true only in the frame in which the key went down

  // The part of the window that the game fills: all of it from 4:3 to 21:9, else between bars.
  // Scripts and widgets count their pixels from its corner.
  [[nodiscard]] Rect screen() const;
  [[nodiscard]] vec2 screen_size() const { return screen().size; }

  void never_sleep();
  void open_link(const std::string& address);
  void play(const Sound& sound, float volume) { host_.play(sound, volume); }
  void quit() { quitting_ = true; }
  [[nodiscard]] bool quitting() const { return quitting_; }

 private:
  Host& host_;
  Log& log_;
  bool awake_ = false;
  bool quitting_ = false;
};

}  // namespace gates
