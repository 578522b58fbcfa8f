#include "content/fight/follow_camera.h"

namespace gates {
namespace {

constexpr float distance = 25.6F;
constexpr float height = 4.6F;
constexpr float narrowest_aspect = 1.42F;  // that still has room for a fallen giant

}  // namespace

void FollowCamera::on_start() {
  for (const auto* tag : {"Player", "enemy"}) {
    const auto fighter = scene().find_tagged(tag);
    if (!fighter) continue;
    figures_.push_back(fighter->get<Figure>());
    tallest_ = glm::max(tallest_, figures_.back()->look().build().size);
  }
}

void FollowCamera::on_frame() {
  if (clock().stands_still()) return;
  // A shake leaves the camera wherever it last threw it.
  scene().main_camera->local_position *= 0.8F;
  if (!centre_) return;
  centre_ = glm::mix(*centre_, middle(), 4 * clock().frame_time());
}

vec3 FollowCamera::middle() const {
  vec3 sum{0};
  for (const auto& figure : figures_) sum += figure->focus() / static_cast<float>(figures_.size());
  return sum;
}

void FollowCamera::on_draw() {
  // Not before: the fighters take their places later in the first frame than this script's step.
  if (!centre_) centre_ = middle();
  const vec2 screen = device().screen_size();
  const float zoom = glm::mix(1.0F, tallest_, 0.7F);
  const float back = distance * zoom * glm::max(narrowest_aspect * screen.y / screen.x, 1.0F);
  object().local_position = *centre_ + vec3(0, height * zoom, back);
}

}  // namespace gates
