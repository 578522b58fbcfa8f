#pragma once

#include <map>
#include <memory>

#include "engine/log.h"
#include "engine/resources.h"

namespace gates {

// Plays one-shot sounds. Without an audio device it says so once and stays silent.
class Audio {
 public:
  explicit Audio(const Log& log);
  ~Audio();

  void play(const Sound& sound, float volume);

 private:
  struct Clip;

  bool open_ = false;
  std::map<const Sound*, std::unique_ptr<Clip>> clips_;
};

}  // namespace gates
