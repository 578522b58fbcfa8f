#pragma once

#include "engine/script.h"

namespace gates {

// On the main camera: jolts its local position for as long as `shake` lasts.
class CameraShake : public Script {
 public:
  Ref<Object> camTransform;
  float shake = 0;  // seconds left
  float shakeAmount = 0.7F;
  float decreaseFactor = 1;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;

  vec3 originalPos{0};
};

// Shakes its object's world position and rotation for a few frames, at one of three strengths.
class CameraShake1 : public Script {
 public:
  float shake_decay = 0;  // per frame
  float shake_intensity = 0;

  [[nodiscard]] std::span<const Handler> handlers() const override;
  void Shake1() { begin(0.1F, 0.6F); }
  void Shake2() { begin(0.1F, 0.8F); }
  void Shake3() { begin(0.2F, 1.0F); }

 private:
  void begin(float decay, float intensity);
  void on_frame() override;

  vec3 originPosition{0};
  quat originRotation{0, 0, 0, 0};
};

}  // namespace gates
