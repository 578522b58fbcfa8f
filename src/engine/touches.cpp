/*
 * Turns one frame's finger, key and focus events into presses, releases and clicks on buttons, and
 * hands back the taps on bare screen. A key is treated as a finger with a reserved id, so both
 * take the same path through the finger list. That list lasts between frames: deliver changes it
 * as events come in, and end_frame then matches it to the buttons as the frame has left them. Each
 * button counts the fingers bound to it, and only hold and let_go change that count.
 */
#include "engine/touches.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace gates {
namespace {

// Far from any number that a touch screen gives its fingers.
std::int64_t finger_of(char key) { return std::numeric_limits<std::int64_t>::min() + 256 + key; }

}  // namespace

std::vector<Click> Touches::deliver(const Scene& scene, std::span<const InputEvent> events,
                                    bool seen) {
  std::vector<Click> clicks;
  for (const InputEvent& event : events) {
    if (const auto* down = std::get_if<FingerDown>(&event)) {
      press(scene, {down->finger, down->point}, seen);
    } else if (const auto* up = std::get_if<FingerUp>(&event)) {
      if (const auto click = lift(scene, *up)) clicks.push_back(*click);
    } else if (const auto* key_down = std::get_if<KeyDown>(&event)) {
      press(scene, {.id = finger_of(key_down->key), .key = key_down->key}, seen);
    } else if (const auto* key_up = std::get_if<KeyUp>(&event)) {
      // A key goes straight to release and not through lift, so letting go of it neither clicks
      // its button nor starts the double tap count.
      release(finger_of(key_up->key));
    } else if (std::holds_alternative<FocusLost>(event)) {
      // Buttons are let go before the list is emptied, or their counts would stay above 0 and
      // on_release would not run.
      let_go();
      fingers_.clear();
    }
  }
  return clicks;
}

void Touches::end_frame(const Scene& scene) {
  for (Finger& finger : fingers_) {
    if (finger.button && !finger.button->usable()) let_go(finger);
    if (finger.button) continue;
    const auto target = target_of(scene, finger);
    const auto button = target ? target->get<Button>() : Ref<Button>();
    // The target is looked up where the finger first went down, as later movement is not recorded.
    if (button && button->for_holding && button->listens()) hold(finger, *button);
  }

  for (Button* button : scene.buttons()) {
    auto& deaf = button->deaf_frames_;
    if (!button->costly || !button->in_reach()) {
      deaf.reset();
    } else {
      // A button that comes into reach in the frame of a lift starts at 18 and listens again 18
      // frames later. One that appears with no recent lift starts at 0 and listens at once.
      deaf = deaf ? std::max(*deaf - 1, 0) : double_tap_frames_left_;
    }
  }
  double_tap_frames_left_ = std::max(double_tap_frames_left_ - 1, 0);
}

void Touches::let_go() {
  for (Finger& finger : fingers_) let_go(finger);
}

Ref<Object> Touches::target_of(const Scene& scene, const Finger& finger) {
  if (finger.key == 0) return touch_target(scene, finger.down);
  for (const Button* button : scene.buttons()) {
    if (button->key == finger.key && button->in_reach()) return button->object();
  }
  return {};
}

void Touches::hold(Finger& finger, Button& button) {
  finger.button = button;
  finger.on_bare_screen = false;
  // Counted before the handler runs, so that held() is already true inside on_press.
  ++button.fingers_;
  button.on_press();
}

void Touches::let_go(Finger& finger) {
  finger.on_bare_screen = false;
  // The binding is emptied first, so the same finger cannot be taken off the count twice. With two
  // fingers on a button, the first to go makes the count 1 and only the second runs on_release.
  const auto button = std::exchange(finger.button, {});
  if (button && --button->fingers_ == 0) button->on_release();
}

void Touches::press(const Scene& scene, const Finger& finger, bool seen) {
  // An id is in the list at most once: a repeated press first ends the earlier one.
  release(finger.id);
  Finger& added = fingers_.emplace_back(finger);
  // The finger is still listed, so that a button for holding can take it up in end_frame.
  if (!seen) return;
  const auto target = target_of(scene, added);
  if (!target) {
    added.on_bare_screen = true;
  } else if (const auto button = target->get<Button>(); button && button->listens()) {
    hold(added, *button);
  }
}

// Gives the finger as it was just before.
std::optional<Touches::Finger> Touches::release(std::int64_t id) {
  const auto found = std::ranges::find(fingers_, id, &Finger::id);
  if (found == fingers_.end()) return {};
  // Copied before let_go, which clears the button and the bare screen mark that lift has to read.
  const Finger finger = *found;
  let_go(*found);
  fingers_.erase(found);
  return finger;
}

std::optional<Click> Touches::lift(const Scene& scene, const FingerUp& event) {
  double_tap_frames_left_ = double_tap_frames;
  const auto finger = release(event.finger);
  if (!finger) return {};
  if (finger->on_bare_screen) return Click{finger->down, event.point};
  const auto& button = finger->button;
  // By now on_release has run and may have changed the screen, so the button must still be enabled
  // and on top at the point of the lift.
  if (button && button->enabled && touch_target(scene, event.point).get() == &button->object()) {
    button->on_click();
  }
  return {};
}

}  // namespace gates
