#include "engine/touches.h"

#include <algorithm>
#include <limits>

namespace gates {
namespace {

// Far from any number that a touch screen gives its fingers.
std::int64_t finger_of(char key) { return std::numeric_limits<std::int64_t>::min() + 256 + key; }

}  // namespace

std::vector<Click> Touches::deliver(const Scene& scene, std::span<const InputEvent> events) {
  std::vector<Click> clicks;
  for (const InputEvent& event : events) {
    if (const auto* down = std::get_if<FingerDown>(&event)) {
      press(scene, down->finger, down->point);
    } else if (const auto* up = std::get_if<FingerUp>(&event)) {
      if (const auto click = lift(scene, *up)) clicks.push_back(*click);
    } else if (const auto* key_down = std::get_if<KeyDown>(&event)) {
      press_key(scene, key_down->key);
    } else if (const auto* key_up = std::get_if<KeyUp>(&event)) {
      release(finger_of(key_up->key));
    } else if (std::holds_alternative<FocusLost>(event)) {
      release_all();
    }
  }
  return clicks;
}

void Touches::release_unusable() {
  for (std::size_t index = fingers_.size(); index-- > 0;) {
    const Finger& finger = fingers_[index];
    if (finger.button && !finger.button->usable()) release(finger.id);
  }
}

void Touches::release_all() {
  while (!fingers_.empty()) release(fingers_.back().id);
}

void Touches::press(const Scene& scene, std::int64_t id, vec2 point) {
  release(id);
  const auto target = touch_target(scene, point);
  if (!target) {
    fingers_.push_back({id, point, {}});
  } else if (const auto button = target->get<Button>(); button && button->enabled) {
    fingers_.push_back({id, point, button});
    ++button->fingers_;
    button->on_press();
  }
}

void Touches::press_key(const Scene& scene, char key) {
  for (const auto& button : reachable_buttons(scene)) {
    if (button->key == key) press(scene, finger_of(key), centre_of(*button));
  }
}

std::optional<Touches::Finger> Touches::release(std::int64_t id) {
  const auto found = std::ranges::find(fingers_, id, &Finger::id);
  if (found == fingers_.end()) return {};
  const Finger finger = *found;
  fingers_.erase(found);
  if (finger.button && --finger.button->fingers_ == 0) finger.button->on_release();
  return finger;
}

std::optional<Click> Touches::lift(const Scene& scene, const FingerUp& event) {
  const auto finger = release(event.finger);
  if (!finger) return {};
  if (!finger->button) return Click{finger->down, event.point};
  const Button& button = *finger->button;
  if (button.enabled && touch_target(scene, event.point).get() == &button.object()) {
    button.on_click();
  }
  return {};
}

}  // namespace gates
