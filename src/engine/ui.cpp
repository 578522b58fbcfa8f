/*
 * Works out where widgets lie in pixels and which object a touch at a given pixel reaches. Layouts
 * resolve from the root downwards, each within its parent's rectangle, and the search for a target
 * walks the same tree from front to back.
 */
#include "engine/ui.h"

namespace gates {
namespace {

// An inactive object, or one without a widget, hides its whole subtree from touches. Children are
// tried before the object's own rectangle, so a child that sticks out of its parent can still be
// touched.
Ref<Object> target_under(Object& object, const Rect& parent, float unit, vec2 point) {
  if (!object.active()) return {};
  const auto widget = object.get<Widget>();
  if (!widget) return {};
  const Rect rect = widget->layout.within(parent, unit);
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
    if (auto found = target_under(**child, rect, unit, point)) return found;
  }
  if (rect.contains(point) && (widget->blocks_touches || object.get<Button>())) return object;
  return {};
}

}  // namespace

float pixels_per_unit(vec2 screen_size) {
  // The tighter side decides: 1280 by 720 gives 1, but 720 by 960 gives 0.75, from the width.
  return glm::min(screen_size.y / 720, screen_size.x / 960);
}

Rect Layout::within(const Rect& parent, float unit) const {
  // With anchors 0 and 1, a parent 400 wide, a size of -20 and a unit of 2, the width is 360. A
  // pivot of 0.5 then puts the left edge at 20.
  const vec2 extent = parent.size * (anchor_high - anchor_low) + size * unit;
  const vec2 pinned = parent.at(glm::mix(anchor_low, anchor_high, pivot)) + offset * unit;
  return {pinned - extent * pivot, extent};
}

Rect Widget::rect() const {
  const vec2 screen = object().scene().services().device.screen_size();
  const Object* parent = object().parent();
  // Every ancestor needs a widget of its own, up to the root, which is laid out in the full
  // screen.
  const Rect outer = parent != nullptr ? parent->get<Widget>()->rect() : Rect{vec2(0), screen};
  return layout.within(outer, pixels_per_unit(screen));
}

Ref<Object> touch_target(const Scene& scene, vec2 point) {
  const vec2 screen = scene.services().device.screen_size();
  for (auto object = scene.objects().rbegin(); object != scene.objects().rend(); ++object) {
    if ((*object)->parent() != nullptr) continue;
    if (auto found = target_under(**object, {vec2(0), screen}, pixels_per_unit(screen), point)) {
      return found;
    }
  }
  return {};
}

bool Button::in_reach() const {
  // Only the centre is tested, so a button with its middle covered is out of reach even if its
  // edges are free.
  return usable() && touch_target(object().scene(), centre_of(*this)).get() == &object();
}

std::vector<Ref<Button>> reachable_buttons(const Scene& scene) {
  std::vector<Ref<Button>> reachable;
  for (Button* button : scene.buttons()) {
    if (button->listens() && button->in_reach()) reachable.emplace_back(*button);
  }
  return reachable;
}

vec2 centre_of(const Button& button) { return button.object().get<Widget>()->rect().centre(); }

}  // namespace gates
