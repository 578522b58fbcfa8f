#pragma once

#include <optional>
#include <string>

namespace gates {

struct Sound;
struct Sprite;

// What the engine asks of the machine. This base does nothing, which is a run with no window.
class Host {
 public:
  virtual ~Host() = default;

  // The bytes of a packaged file.
  virtual std::optional<std::string> read_asset(const std::string& /*name*/) { return {}; }
  // Makes a sprite ready to draw. True if that took work, false if it was ready.
  virtual bool prepare(const Sprite& /*sprite*/) { return false; }
  virtual void play(const Sound& /*sound*/, float /*volume*/) {}
  virtual void open_link(const std::string& /*address*/) {}
  virtual void keep_awake() {}
};

}  // namespace gates
