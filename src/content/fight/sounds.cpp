#include "content/fight/sounds.h"

#include <algorithm>

#include "content/drawing/curve.h"

namespace gates {
namespace {

// Three layers: a falling tone for the thump, a crack of noise for the slap, and a dull tail.
struct Punch {
  float length;           // seconds
  vec2 thump_pitch;       // hertz, from and to
  float thump_decay;      // each decay is the seconds in which the layer falls to a third
  float slap_brightness;  // 0 to 1
  float slap_decay;
  float tail_decay;
  float peak;  // low enough that two punches at once do not clip
};

std::vector<float> synthesise(const Punch& punch) {
  constexpr float sample_length = 1.0F / Sound::sample_rate;
  std::vector<float> samples(static_cast<std::size_t>(punch.length * Sound::sample_rate));
  float phase = 0;
  float bright = 0;
  float dull = 0;
  for (int index = 0; float& sample : samples) {
    const float time = static_cast<float>(index) * sample_length;
    const float noise = scatter(index++, -1, 1);
    const auto decay = [time](float seconds) { return glm::exp(-time / seconds); };
    phase +=
        2 * pi * sample_length * glm::mix(punch.thump_pitch.y, punch.thump_pitch.x, decay(0.025F));
    bright += (noise - bright) * punch.slap_brightness;
    dull += (noise - dull) * 0.045F;

    const float layers = glm::sin(phase) * decay(punch.thump_decay) +
                         (bright - dull) * 2 * decay(punch.slap_decay) +
                         dull * 1.8F * decay(punch.tail_decay);
    const float edges = saturate(time / 0.0008F) * saturate((punch.length - time) / 0.05F);
    sample = glm::tanh(layers * 1.7F) * edges;  // The overtones carry it on a phone's speaker.
  }
  const float loudest =
      glm::abs(std::ranges::max(samples, {}, [](float sample) { return glm::abs(sample); }));
  for (float& sample : samples) sample *= punch.peak / loudest;
  return samples;
}

}  // namespace

void add_sounds(Resources& resources) {
  resources.add_sound("SFX/Sounds/Strong_Punch", {[] {
                        return synthesise({0.32F, {260, 72}, 0.055F, 0.5F, 0.018F, 0.07F, 0.62F});
                      }});
  resources.add_sound("SFX/Sounds/aipunch", {[] {
                        return synthesise({0.45F, {170, 50}, 0.09F, 0.24F, 0.032F, 0.12F, 0.9F});
                      }});
}

}  // namespace gates
