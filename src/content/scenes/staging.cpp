/*
 * Sets up the cameras, the gate views and the fighters on show behind the menus. A fighter is a
 * model with a `Showpiece` on the same object, which works out a fresh pose at each draw and
 * writes the bones and the expression into the model. `add_standoff` pairs two such fighters,
 * mirrored to face each other. Each view makes its own camera and sets it as the scene's main one.
 */
#include "content/scenes/staging.h"

#include "content/arena/arena.h"
#include "content/fighters/puppet.h"
#include "engine/script.h"

namespace gates {
namespace {

// Breathes in its guard, and if asked to shows one of its four moves every few seconds.
class Showpiece : public Script {
 public:
  Showpiece(const Look& look, bool shadow_boxes)
      : clips_(look.style), puppet_(look), shadow_boxes_(shadow_boxes) {}

 private:
  // Time counts from the moment of showing, so a fighter who is shown again starts with a full
  // wait before the first move.
  void on_enable() override { shown_at_ = clock().frame(); }

  void on_draw() override {
    constexpr AttackTiming timing{0.25F, 0.42F, 0.62F, 1, 0};
    constexpr float period = 3.6F;
    const auto model = object().get<Model>();
    if (!model->mesh()) return;

    // The remainder of an hour is taken while the time is still a whole number of ticks, because a
    // float would lose the fine steps of a long time. The motion may jump once an hour.
    const float time =
        to_seconds((clock().frame() - shown_at_) * frame_length % std::chrono::hours(1));
    // Negative during the wait, and positive for the last `timing.recovered` seconds of each
    // period, when the move plays.
    const float into_move = glm::mod(time, period) - (period - timing.recovered);
    const bool moving = shadow_boxes_ && into_move > 0;
    // The offset by position keeps two fighters side by side from breathing in step.
    Pose pose = clips_.idle(time + object().local_position.x);
    if (moving) {
      // Each period shows the next zone: 8 seconds in, 8 / 3.6 is cut to 2, so zone 2 plays. After
      // four periods it starts again.
      const auto zone = static_cast<Zone>(static_cast<int>(time / period) % 4);
      // The time to the nearer end of the move. The blend takes a tenth of a second at each end,
      // so 0.05 seconds in, guard and blow count half each, and the pose doesn't snap.
      const float edges = glm::min(into_move, timing.recovered - into_move);
      pose = mix(pose, clips_.attack(zone, timing, into_move), saturate(edges / 0.1F));
    }
    model->appearance.bones = puppet_.bones(*model->mesh(), pose, object().model_matrix(), time);
    model->appearance.variant =
        static_cast<std::size_t>(moving ? Expression::fierce : Expression::calm);
  }

  Clips clips_;
  Puppet puppet_;
  bool shadow_boxes_;
  std::int64_t shown_at_ = 0;
};

}  // namespace

Camera& add_camera(Scene& scene, vec3 position, vec3 target, const Lens& lens) {
  auto& camera = scene.attach<Camera>("Camera", lens);
  camera.object().set_world(looking(position, target));
  // Replaces whichever camera was the main one, so the last call wins.
  scene.main_camera = camera.object();
  return camera;
}

void add_gate_view(Scene& scene, float shift, Colour tint) {
  add_camera(scene, {0, 3.6, 31}, {0, 7.2, 0}, {.field_of_view = 36, .shift = {shift, 0}});
  add_arena(scene, tint);
}

void add_dim_gate_view(Scene& scene) { add_gate_view(scene, 0, rgb(0x6A62A0)); }

Object& add_showpiece(Object& parent, Fighter fighter, Side side, vec3 position,
                      bool shadow_boxes) {
  const Look& look = look_of(fighter);
  const float facing = side == Side::player ? 1 : -1;
  Object& figure = parent.child(std::string(short_name(fighter)));
  figure.local_position = position;
  // Less than a right angle, so that a fighter in profile still shows some of the front to the
  // camera.
  figure.local_rotation = rotation_of({0, 66 * facing, 0});
  // The negative x scale mirrors the opponent's model. With the turn reversed as well, it is an
  // exact reflection of the player's stance.
  figure.scale = vec3(facing, 1, 1) * look.build().size;
  figure.add<Model>(model_path(fighter), Shading::cel);
  figure.add<Showpiece>(look, shadow_boxes);
  return figure;
}

void add_standoff(Scene& scene, Fighter left, Fighter right, float half_gap, float depth) {
  Object& both = scene.create();
  add_showpiece(both, left, Side::player, {-half_gap, 0, depth});
  Object& rival = add_showpiece(both, right, Side::opponent, {half_gap, 0, depth});
  // When a fighter meets their own double, the second set of colours on the right tells them
  // apart.
  rival.get<Model>()->appearance.second_colours = left == right;
}

}  // namespace gates
