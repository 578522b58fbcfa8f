#pragma once

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"

namespace gates {

// What outlives a scene and is lent to its scripts.
struct Services {
  Services(Host& host, Log& shared_log, std::uint32_t seed)
      : log(shared_log),
        random(seed),
        device(host, shared_log),
        resources(host, shared_log),
        scenes(host, shared_log) {}

  Log& log;
  Clock clock;
  Random random;
  Preferences preferences;
  Device device;
  Resources resources;
  SceneLoader scenes;
};

}  // namespace gates
