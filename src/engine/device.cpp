/*
 * Works out which part of the window the game fills, and hands links and the wish to stay awake on
 * to the host, the latter only once.
 */
#include "engine/device.h"

#include <algorithm>

namespace gates {

bool is_web_address(std::string_view address) {
  const auto has_scheme = [address](std::string_view scheme) {
    return address.starts_with(scheme) && address.size() > scheme.size() &&
           address[scheme.size()] != '/';
  };
  const auto is_blank = [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; };
  return (has_scheme("http://") || has_scheme("https://")) &&
         std::ranges::none_of(address, is_blank);
}

Rect Device::screen() const {
  constexpr float narrowest = 4.0F / 3;
  constexpr float widest = 2.4F;  // what is sold as 21:9 is a little wider than that
  // Each side limits the other: a window of 1000 by 1000 allows 2400 by 750, so the game gets 1000
  // by 750 with 125 pixels above it.
  const vec2 size =
      glm::min(window_size, glm::round(vec2(window_size.y * widest, window_size.x / narrowest)));
  return {glm::floor((window_size - size) / 2.0F), size};
}

void Device::never_sleep() {
  if (!awake_) host_.keep_awake();
  awake_ = true;
}

void Device::open_link(const std::string& address) {
  if (is_web_address(address)) {
    host_.open_link(address);
  } else {
    log_.error("not a web address: " + address);
  }
}

}  // namespace gates
