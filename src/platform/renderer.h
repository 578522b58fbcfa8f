#pragma once

#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/snapshot.h"

namespace gates {

// Draws snapshots. It needs a `Window`, which must outlive it.
class Renderer {
 public:
  struct Cost {
    int draw_calls;
    int triangles;
  };

  explicit Renderer(Log& log);
  ~Renderer();

  Cost draw(const Snapshot& snapshot);
  // Draws a portrait ahead of its first use. False if there was nothing to do.
  bool prepare(const Sprite& sprite);
  // Waits until the picture is really there.
  static void finish();
  // Writes what was last drawn as a PNG file, and throws if it cannot.
  void save_picture(const std::string& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace gates
