#pragma once

#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/snapshot.h"
#include "platform/draw_counts.h"

namespace gates {

// Draws snapshots. It needs a `Window`, which must outlive it.
class Renderer {
 public:
  explicit Renderer(Log& log);
  ~Renderer();

  // For when the GL context was lost, and with it all that had been put there.
  void start_afresh();

  DrawCounts draw(const Snapshot& snapshot);
  // Draws a portrait ahead of its first use. False if there was nothing to do.
  bool prepare(const Sprite& sprite);
  // Waits until the picture is really there.
  static void finish();
  // Writes what was last drawn as a PNG file, and throws if it cannot.
  void save_picture(const std::string& path) const;

 private:
  struct Parts;
  Log& log_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace gates
