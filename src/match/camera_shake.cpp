/*
 * Two ways of shaking an object by random offsets. CameraShake jolts a local position for as long
 * as its public shake timer runs, while CameraShake1 is set off by a handler, takes its object's
 * world pose as the centre and fades frame by frame. Both hold still while the clock does.
 */
#include "match/camera_shake.h"

#include <array>

namespace gates {

void CameraShake::on_create() {
  if (!camTransform) camTransform = object();
}

void CameraShake::on_enable() { originalPos = camTransform->local_position; }

void CameraShake::on_frame() {
  if (clock().stands_still()) return;
  if (shake > 0) {
    // Each jolt starts from originalPos, not from the last jolt, so the offsets do not add up.
    camTransform->local_position = originalPos + random().inside_unit_sphere() * shakeAmount;
    shake -= clock().smoothed_frame_time() * decreaseFactor;
  } else {
    originalPos = camTransform->local_position;
    shake = 0;
  }
}

std::span<const Handler> CameraShake1::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(CameraShake1, Shake1),
      GATES_HANDLER(CameraShake1, Shake2),
      GATES_HANDLER(CameraShake1, Shake3),
  };
  return table;
}

void CameraShake1::begin(float decay, float intensity) {
  const Rigid origin = object().world();
  originPosition = origin.position;
  originRotation = origin.rotation;
  shake_decay = decay;
  shake_intensity = intensity;
}

void CameraShake1::on_frame() {
  if (shake_intensity <= 0 || clock().stands_still()) return;
  Rigid shaken{originPosition + random().inside_unit_sphere() * shake_intensity, originRotation};
  quat& turn = shaken.rotation;
  for (float* component : {&turn.x, &turn.y, &turn.z, &turn.w}) {
    *component += 0.2F * random().between(-shake_intensity, shake_intensity);
  }
  object().set_world(shaken);
  // Decay counts frames, not seconds: Shake1 drops from 0.6 by 0.1, so it lasts about six frames
  // whatever their length.
  shake_intensity -= shake_decay;
}

}  // namespace gates
