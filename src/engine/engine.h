#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/gui.h"
#include "engine/save_file.h"
#include "engine/scene.h"
#include "engine/snapshot.h"
#include "engine/touches.h"

namespace gates {

// Runs game frames. It has no window and no real clock: its owner feeds it input and steps it.
class Engine {
 public:
  Engine(Host& host, Log& log, std::uint32_t seed);

  // Without this, the preferences last only as long as the engine.
  void keep_preferences_in(SaveLock file);

  [[nodiscard]] Services& services() { return services_; }
  [[nodiscard]] Scene& scene() { return *scene_; }

  // For the next frame. Points are in the window's pixels.
  void queue(InputEvent event);
  void step();
  Snapshot snapshot();

 private:
  bool change_scene();
  std::vector<Click> deliver_input(bool seen);

  Services services_;
  std::optional<SaveFile> save_file_;
  std::unique_ptr<Scene> scene_;
  std::vector<InputEvent> events_;
  Touches touches_;
  Gui gui_;
};

}  // namespace gates
