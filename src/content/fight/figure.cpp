/*
 * Places and poses a fighter's model by the state its animator is in. The constructor matches each
 * state of the machine to a role, which gives the action and the zone. `on_frame` moves the stand,
 * aims at the rival while a blow is on its way and moves the rival's effect anchors; `on_draw`
 * blends the clips of the animator's layers, adds the aim and the footwork and hands the bones to
 * the model. The two figures read each other's place, pose and role, so aiming needs the rival
 * that `on_start` looks up.
 */
#include "content/fight/figure.h"

#include <algorithm>
#include <array>

#include "content/fight/machines.h"

namespace gates {

enum class Action { idle, wind_up, attack, block, blocked_hit, hit, fall, get_up, triumph };

// How a state of either machine is acted.
struct Role {
  // Must match the machine's name exactly, case included: `Idle` and `idle` are two rows.
  std::string_view state;
  Action action;
  // Where the blow goes or lands. The row decides, not the state's name: `chestAttack` goes for
  // the belly. A wind-up has the same zone as its attack.
  Zone zone = Zone::chest;
  float twist = 0;
};

namespace {

// clang-format off
constexpr auto roles = std::to_array<Role>({
    {"Idle",              Action::idle},
    {"idle",              Action::idle},
    {"playerattack",      Action::idle},
    {"Mouth_Attack",      Action::attack,  Zone::head},
    {"Chest_attack",      Action::attack,  Zone::chest},
    {"Belly_Attack",      Action::attack,  Zone::belly},
    {"L_Abs_Attack",      Action::attack,  Zone::flank},
    {"windup_mouth",      Action::wind_up, Zone::head},
    {"windup_R_shoulder", Action::wind_up, Zone::chest},
    {"windup_chest",      Action::wind_up, Zone::belly},
    {"windup_L_shoulder", Action::wind_up, Zone::flank},
    {"MouthAttack",       Action::attack,  Zone::head},
    {"R_shoulderattack",  Action::attack,  Zone::chest},
    {"chestAttack",       Action::attack,  Zone::belly},
    {"L_shoulderattack",  Action::attack,  Zone::flank},
    {"Mouth_Hit",         Action::hit,     Zone::head},
    {"R_Shoulder_Hit",    Action::hit,     Zone::head, -30},
    {"Chest_Hit",         Action::hit,     Zone::chest},
    {"L_Shoulder_Hit",    Action::hit,     Zone::chest, 44},
    {"BellyHit",          Action::hit,     Zone::belly},
    {"L_Abs_Hit",         Action::hit,     Zone::flank},
    {"block",             Action::block},
    {"blockHit",          Action::blocked_hit},
    {"Die",               Action::fall},
    {"GetUp",             Action::get_up},
    {"finalidle",         Action::triumph},
});
// clang-format on

// The impacts fall where the scripts place their effects and begin their damage.
constexpr AttackTiming player_timing{0.045F, 0.145F, 0.23F, timing::player_attack, 0.7F};
constexpr AttackTiming player_head_timing{0.05F, 0.16F, 0.26F, timing::player_attack, 0.7F};
constexpr AttackTiming player_flank_timing{0.02F, 0.125F, 0.22F, timing::player_attack, 0.8F};
constexpr AttackTiming opponent_timing{0.07F, 0.18F, 0.36F, timing::opponent_attack, 1.22F};
constexpr float player_flinch_length = 0.8F;  // the opponent's hits keep coming for most of this

const Role& role_of(const StateMachine::State& state) {
  const auto* found = std::ranges::find(roles, state.name, &Role::state);
  // Thrown while the figure is constructed, so a state without a row fails at once and not when it
  // is first played.
  if (found == roles.end()) throw ScriptError("no role for the state " + std::string(state.name));
  return *found;
}

// How much floor a fighter needs in front of it, so that two guards do not run into each other.
float room_needed(const Build& build) {
  // At size 1, with chest and arm length 1 and no hunch, this is 3.2.
  return build.size * (2.1F + 0.6F * build.chest + 0.5F * build.arm_length + 0.022F * build.hunch);
}

Expression expression_for(Action action) {
  if (action == Action::hit || action == Action::fall) return Expression::hurt;
  return action == Action::idle || action == Action::block ? Expression::calm : Expression::fierce;
}

Colour flash_for(Action action, float time) {
  // The wind-up's tint fades slowly, by 0.04 every tenth of a second, while the flash of a hit is
  // gone after 0.09 seconds.
  if (action == Action::wind_up) return rgb(0xFF3A14, 0.44F - 0.4F * time);
  const float fading = saturate(1 - time / 0.09F);
  if (action == Action::blocked_hit) return rgb(0x9AD8FF, 0.4F * fading);
  return rgb(0xFFF2D8, action == Action::hit || action == Action::fall ? 0.32F * fading : 0);
}

}  // namespace

Figure::Figure(Fighter fighter, Side side, Animator& animator)
    : look_(look_of(fighter)),
      side_(side),
      clips_(look_.style),
      puppet_(look_),
      animator_(animator) {
  // Kept in the machine's order, as `pose_of` finds a layer's role by its state number. The
  // pointers stay good because the table is static.
  for (const auto& state : animator.machine().states) roles_.push_back(&role_of(state));
}

vec3 Figure::focus() const {
  const bool lying = role().action == Action::fall;
  return stand_.value_or(object().local_position) - forward_ * (lying ? 3.0F : 0.0F);
}

void Figure::on_start() {
  const auto rival = scene().find_tagged(side_ == Side::player ? "enemy" : "Player");
  if (rival) rival_ = rival->get<Figure>();
  // The addresses are compared, so both sides must refer to the very same look. Only the opponent
  // changes colours.
  model->appearance.second_colours = side_ == Side::opponent && rival_ && &rival_->look_ == &look_;
}

void Figure::on_frame() {
  // Even while the clock stands still the first frame goes on, since the stand has to be set once.
  if (clock().stands_still() && stand_) return;
  time_ += clock().frame_time();
  take_position();
  if (!rival_) return;

  const Action action = role().action;
  const Zone zone = role().zone;
  if (action != Action::attack) {
    // A blow that was cut short still shows its effects.
    const vec4 chest = ball_of(rival_silhouette(), Zone::chest);
    // The near side of the chest: its centre, drawn back by its radius along z, which points at
    // the rival.
    anchor_effects_at(vec3(chest) - z_axis * chest.w);
  } else if (state_time() < attack_timing(zone).impact) {
    // After the impact the aim stays, or the fist would chase the head that it has knocked back.
    aim_ = Aim::at(rival_silhouette(), zone, look_.style.move(zone).striker, clips_.impact(zone),
                   puppet_.skeleton());
    anchor_effects_at(aim_.contact);
  }
  const bool has_won = side_ == Side::player && action == Action::idle &&
                       rival_->role().action == Action::fall && rival_->state_time() > 1;
  // Counted per frame: the triumph takes 25 frames to come in fully and four to go.
  triumph_ = saturate(triumph_ + (has_won ? 0.04F : -0.3F));
}

// The scripts may put two big fighters closer than they fit, so each stands back from its object
// as far as it needs to. It also follows smoothly, as physics steps miss one frame in six.
void Figure::take_position() {
  const vec3 floor{1, 0, 1};
  vec3 wanted = object().local_position * floor;
  forward_ = side_ == Side::player ? x_axis : -x_axis;
  if (rival_) {
    // Measured between the objects, not the stands, so it does not matter which figure has already
    // stepped back.
    const vec3 gap = rival_->object().local_position * floor - wanted;
    const float distance = glm::length(gap);
    if (distance > 0) forward_ = gap / distance;
    const float shortfall =
        room_needed(look_.build()) + room_needed(rival_->look_.build()) - distance;
    // Each side gives up half: if both need 3.2 and they are 5 apart, 1.4 is missing and each
    // stands back 0.7.
    wanted -= forward_ * glm::max(shortfall / 2, 0.0F);
  }
  const vec3 before = stand_.value_or(wanted);
  // Goes 0.4 of the remaining way each frame, which leaves about a fifth after three. On the first
  // frame both ends are the same, so the fighter does not slide in.
  stand_ = glm::mix(before, wanted, 0.4F);
  footwork_.advance(glm::dot(*stand_ - before, forward_) / look_.build().size);

  Object& body = model->object();
  // Turns the model's z axis to face the rival: facing along x is a quarter turn about y.
  body.set_world({*stand_, glm::angleAxis(glm::atan(forward_.x, forward_.z), y_axis)});
  // The opponent is mirrored in x, so one set of clips serves both sides.
  body.scale = vec3(side_ == Side::player ? 1 : -1, 1, 1) * look_.build().size;
}

// In this fighter's space.
Silhouette Figure::rival_silhouette() const {
  const mat4 from_rival = glm::inverse(to_world()) * rival_->to_world();
  const Build& build = rival_->look_.build();
  const Action action = rival_->role().action;
  // A guard holds the forearms in front of the body, so each ball grows by 0.75 and blows stop at
  // the arms.
  const float forearms = action == Action::block || action == Action::blocked_hit ? 0.75F : 0;
  Silhouette body = silhouette_of(build, rival_->frames());
  for (vec4& ball : body) {
    // The matrix moves only the centre, so the radius is converted by hand: 0.5 on a rival of size
    // 1.2 is 0.6 to a fighter of size 1.
    ball = {vec3(from_rival * vec4(vec3(ball), 1)),
            (ball.w + forearms) * build.size / look_.build().size};
  }
  return body;
}

void Figure::anchor_effects_at(vec3 point) const {
  // These are the rival's anchors; this figure's own are moved by the rival in turn.
  for (const auto& anchor : rival_->anchors) anchor->set_position(to_world() * vec4(point, 1));
}

const AttackTiming& Figure::attack_timing(Zone zone) const {
  if (side_ == Side::opponent) return opponent_timing;
  if (zone == Zone::head) return player_head_timing;
  return zone == Zone::flank ? player_flank_timing : player_timing;
}

Pose Figure::pose_of(const Animator::Layer& layer) const {
  const Role& role = *roles_[layer.state];
  const float time = to_seconds(layer.time);
  switch (role.action) {
    case Action::wind_up: return clips_.wind_up(role.zone, time);
    case Action::attack: return clips_.attack(role.zone, attack_timing(role.zone), time);
    case Action::block: return clips_.block(time);
    case Action::blocked_hit: return clips_.blocked_hit(time);
    case Action::hit:
      return clips_.hit(role.zone, role.twist,
                        side_ == Side::player ? player_flinch_length : timing::opponent_reel, time);
    case Action::fall: return clips_.fall(time);
    case Action::get_up: return clips_.get_up(time);
    case Action::triumph: return clips_.triumph(time);
    // Idling runs on the figure's own time instead of the layer's, so the breathing is not
    // restarted by a change of state.
    case Action::idle: break;
  }
  // The two sides breathe out of step.
  return clips_.idle(time_ + (side_ == Side::player ? 0 : 0.27F));
}

Pose Figure::acted_pose() const {
  const auto layers = animator_->layers();
  Pose pose = pose_of(layers.front());
  for (const Animator::Layer& layer : layers.subspan(1)) {
    // Each layer covers the ones before it by its weight: after weights of 0.5 and 0.25 the first
    // pose keeps 0.5 * 0.75 = 0.375.
    pose = mix(pose, pose_of(layer), layer.weight());
  }
  return triumph_ > 0 ? mix(pose, clips_.triumph(time_), glm::smoothstep(0.0F, 1.0F, triumph_))
                      : pose;
}

Pose Figure::shown_pose() const {
  // The aim comes after the blending because it works by the blended pose's `reach`, and so fades
  // in and out with the blow.
  return footwork_.applied(aim_.applied(acted_pose(), puppet_.skeleton()));
}

void Figure::on_draw() {
  if (!model->mesh()) return;
  const Action action = role().action;
  Appearance& appearance = model->appearance;
  appearance.bones = puppet_.bones(*model->mesh(), shown_pose(), to_world(), time_);
  appearance.variant = static_cast<std::size_t>(expression_for(action));
  appearance.flash = flash_for(action, state_time());

  if (!warning) return;
  warning->set_active(action == Action::wind_up);
  warning->set_position(to_world() * vec4(frames()[head_bone].position + vec3(0, 1.1, 1.7), 1));
  // Pops up from 0.6 of its size to the whole in the first 0.06 seconds of the state.
  warning->scale = vec3(0.6F + 0.4F * saturate(state_time() / 0.06F));
}

}  // namespace gates
