/*
 * Plays synthesised sounds through SDL_mixer on one mono device. A sound is converted on its first
 * play and then kept under its address, so a Sound must stay where it is while this object lives.
 */
#include "platform/audio.h"

#include <SDL_mixer.h>

#include "platform/quiet_probe.h"
#include "platform/sdl.h"

namespace gates {

// The chunk points into samples without copying them. The vector must not change after
// construction, and its place before chunk means that the chunk is freed first.
struct Audio::Clip {
  explicit Clip(const Sound& sound) {
    for (const float sample : sound.synthesise()) {
      samples.push_back(static_cast<Sint16>(glm::clamp(sample, -1.0F, 1.0F) * SDL_MAX_SINT16));
    }
    chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                  static_cast<Uint32>(samples.size() * sizeof(Sint16))));
  }

  std::vector<Sint16> samples;
  Owned<Mix_Chunk, Mix_FreeChunk> chunk;
};

Audio::Audio(const Log& log) {
  constexpr int buffer_samples = 512;  // 12 ms, so that a punch is heard as it is seen
  open_ = quietly([] {
    return Mix_OpenAudioDevice(Sound::sample_rate, AUDIO_S16SYS, 1, buffer_samples, nullptr, 0) ==
           0;
  });
  if (!open_) log.notice(std::string("no sound (") + SDL_GetError() + ")");
}

Audio::~Audio() {
  // The chunks have to be freed before the mixer closes.
  clips_.clear();
  if (open_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::play(const Sound& sound, float volume) {
  if (!open_) return;
  auto& clip = clips_[&sound];
  if (!clip) clip = std::make_unique<Clip>(sound);
  if (!clip->chunk) return;
  // Volume belongs to the chunk, so a replay also changes copies still sounding. A volume of 0.4
  // gives 51 of 128.
  Mix_VolumeChunk(clip->chunk.get(), static_cast<int>(volume * MIX_MAX_VOLUME));
  Mix_PlayChannel(-1, clip->chunk.get(), 0);
}

}  // namespace gates
