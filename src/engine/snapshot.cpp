/*
 * Turns a scene into plain drawing data. `take_snapshot` reads the screen and camera, then visits
 * the objects: those with a model add props to the stage, and root widgets start a walk down their
 * children that fills the overlay. On that walk `inherit` combines each widget's place and tint
 * with its parent's, so that a branch moves, grows and fades as one.
 */
#include "engine/snapshot.h"

#include "engine/model.h"

namespace gates {
namespace {

constexpr float pressed_zoom = 0.94F;
constexpr Colour pressed_tint{0.78F, 0.74F, 0.74F, 1};
constexpr Colour disabled_tint{0.42F, 0.42F, 0.52F, 1};

// What a widget hands down to its children.
struct Inherited {
  Placement place;
  Colour tint = white;
};

Inherited inherit(const Object& object, const Widget& widget, const Inherited& parent, float unit) {
  // Opacity multiplies down the tree: 0.5 within 0.5 gives 0.25.
  Colour tint = parent.tint * Colour(1, 1, 1, widget.opacity);
  float zoom = widget.zoom;
  if (const auto button = object.get<Button>()) {
    if (!button->enabled) tint *= disabled_tint;
    if (button->held()) {
      tint *= pressed_tint;
      zoom *= pressed_zoom;
    }
  }
  const auto& [outer, outer_shown] = parent.place;
  const Rect rect = widget.layout.within(outer, unit);
  // Width alone is enough, as zoom is the same on both axes. A parent without width counts as
  // unzoomed, which avoids a division by zero.
  const float outer_zoom = outer.size.x > 0 ? outer_shown.size.x / outer.size.x : 1;
  // If the parent is 200 wide but shown at 100, a child 40 wide with its centre 60 to the right is
  // shown 20 wide and 30 to the right, before its own zoom.
  const vec2 centre = outer_shown.centre() + (rect.centre() - outer.centre()) * outer_zoom;
  const vec2 size = rect.size * outer_zoom * zoom;
  return {{rect, {centre - size / 2.0F, size}}, tint};
}

void add_widgets(const Object& object, const Inherited& parent, Snapshot& snapshot) {
  const auto widget = object.get<Widget>();
  // This ends the whole branch, so children of an object without a widget are not drawn as widgets
  // either.
  if (!widget || !object.active() || widget->opacity <= 0) return;
  const Inherited own = inherit(object, *widget, parent, pixels_per_unit(snapshot.screen.size));

  if (const auto image = object.get<Image>(); image && image->enabled) {
    snapshot.overlay.emplace_back(ImageDraw{own.place, image->sprite, image->tint * own.tint,
                                            image->fit, image->fill(), image->mirrored,
                                            image->spin});
  }
  if (const auto label = object.get<Label>(); label && !label->text.empty()) {
    TextStyle style = label->style;
    style.colour *= own.tint;
    style.shadow *= own.tint;
    snapshot.overlay.emplace_back(TextDraw{own.place, label->text, style});
  }
  // After the parent's own image and label, so that children lie over them.
  for (const Object* child : object.children()) add_widgets(*child, own, snapshot);
}

void add_model(const Object& object, Stage& stage) {
  const auto model = object.get<Model>();
  if (!model || !object.shown() || !model->mesh()) return;
  stage.props.push_back({model->mesh(), object.model_matrix(), model->appearance});
}

}  // namespace

Snapshot take_snapshot(Scene& scene) {
  // Must come first, since `on_draw` may change what is read below.
  scene.prepare_to_draw();

  Snapshot snapshot;
  snapshot.window_size = scene.services().device.window_size;
  snapshot.screen = scene.services().device.screen();
  // Wrapped, so that it keeps its precision in a long run.
  snapshot.stage.time = to_seconds(scene.services().clock.now() % std::chrono::hours(1));
  if (scene.main_camera) {
    const auto camera = scene.main_camera->get<Camera>();
    snapshot.stage.eye = scene.main_camera->world();
    snapshot.stage.lens = camera->lens;
    snapshot.stage.floor = camera->floor;
  }

  const Rect screen{vec2(0), snapshot.screen.size};
  for (const auto& object : scene.objects()) {
    add_model(*object, snapshot.stage);
    // Roots only, as the walk reaches the rest. The screen is its own shown place, so they start
    // at zoom 1.
    if (object->parent() == nullptr) add_widgets(*object, {{screen, screen}}, snapshot);
  }
  return snapshot;
}

}  // namespace gates
