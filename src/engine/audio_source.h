#pragma once

#include "engine/scene.h"

namespace gates {

class AudioSource : public Component {
 public:
  float volume = 1;

  // Overlaps whatever is still playing. A missing sound plays nothing.
  void play_once(const Sound* sound) const {
    if (sound != nullptr) object().scene().services().device.play(*sound, volume);
  }
};

}  // namespace gates
