/*
 * Assembles the fight scene. The objects that run the match are attached first, then the camera,
 * arena, health bars, controls and panels are built around one referee, which receives references
 * to whatever it must show, hide or rewrite. Buttons go the other way: they hold a receiver and a
 * handler's name, the fight buttons calling PlayercontrolfromUI and the pause button the referee.
 * At the end every touchcontrol slot is switched off, so the scene opens without them.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "content/arena/arena.h"
#include "content/fight/follow_camera.h"
#include "content/scenes/fight_panels.h"
#include "content/scenes/flourishes.h"
#include "content/scenes/screens.h"
#include "content/scenes/sprites.h"
#include "content/scenes/staging.h"
#include "content/scenes/widgets.h"
#include "frontend/opponent_grid.h"
#include "frontend/roster_screen.h"
#include "match/camera_shake.h"
#include "match/countdown.h"
#include "match/health.h"
#include "match/spawner.h"
#include "player/event_receivers.h"
#include "player/fight_buttons.h"

namespace gates::screens {
namespace {

using namespace ui;

// The same place on the other side of the screen.
Layout mirrored(Layout layout) {
  // The two anchors trade places as they flip, which keeps low below high: a span of 0 to 0.5
  // becomes 0.5 to 1. exchange takes the new low from the old high and hands back the old low
  // before either is lost.
  layout.anchor_high.x = 1 - std::exchange(layout.anchor_low.x, 1 - layout.anchor_high.x);
  layout.pivot.x = 1 - layout.pivot.x;
  layout.offset.x = -layout.offset.x;
  return layout;
}

void add_following_camera(Scene& scene) {
  Object& rig = scene.attach<FollowCamera>("Camera Rig").object();
  Object& camera = add_camera(scene, vec3(0), -z_axis, {.field_of_view = 28}).object();
  // The rig follows and its child shakes, so the two components sit on separate objects.
  camera.set_parent(rig);
  camera.add<CameraShake>().shakeAmount = 0.11F;
}

// A portrait in the corner, and a bar that runs from under it towards the middle.
Object& add_health_display(Object& screen, Side side, std::optional<Fighter> fighter,
                           Ref<Image>& face) {
  const bool on_the_right = side == Side::opponent;
  const auto sided = [&](const Layout& layout) { return on_the_right ? mirrored(layout) : layout; };
  Object& half = group(screen, sided({.anchor_high = anchor::bottom}));
  Object& trough = colour_fill(half, Colour(vec3(night), 0.8F),
                               sided({{0, 0}, {1, 0}, {0, 0}, {118, 22}, {-172, 30}}))
                       .object();

  // The bar looks empty just as the fighter dies: the rest of it lies under the portrait.
  const Layout whole_bar = sided({.anchor_low = {-death_threshold / (1 - death_threshold), 0}});
  // Were death_threshold 0.2, the bar would start at -0.25 and be 1.25 troughs long. A fifth of
  // that is 0.25, just the hidden part, so at 0.2 nothing shows in the trough.
  Image& trail = colour_fill(trough, rgb(0xE8303C), whole_bar);
  Image& bar =
      stretched(trough, "bar_fill", whole_bar, on_the_right ? "aihealthbar" : "playerhealthbar");
  bar.tint = on_the_right ? rgb(0xFFC030) : rgb(0x6AE07A);
  bar.mirrored = trail.mirrored = on_the_right;
  // Needs both images: the trail has to know which bar it belongs to.
  trail.object().add<LossTrail>().bar = bar;
  stretched(trough, "bar_frame", inset(-5));

  // With no fighter for the index or level, Mitra's face stands in and the name stays empty.
  // `face` refers to the referee's own member, so this sets it there.
  face = portrait(half, fighter.value_or(Fighter::Mitra),
                  sided(at(anchor::top_left, {16, 12}, vec2(104))));
  face->mirrored = on_the_right;
  text(half, std::string(fighter ? display_name(*fighter) : ""),
       sided(at(anchor::top_left, {130, 60}, {260, 36})),
       heading(34, ivory, on_the_right ? Align::right : Align::left));
  return half;
}

// Both fighters are read from the earlier screens' choices while the scene is built.
void add_health_displays(Scene& scene, Gamemanager& referee) {
  Object& screen = layer(scene, "Health");
  referee.healthsystem = {
      screen,
      add_health_display(screen, Side::player,
                         fighter_at_roster_index(characterselection::playercharcater),
                         referee.playerface),
      add_health_display(screen, Side::opponent, fighter_at_level(levelselection::enemycharacter),
                         referee.Enemyface)};
  // Every portrait goes into both lists, at the slot that portrait_slot gives for that side. The
  // lists must be indexed through it, not by roster order.
  for (const Fighter fighter : roster_order) {
    const Sprite* face = scene.services().resources.find_sprite(portrait_path(fighter));
    referee.faceofplayer[Gamemanager::portrait_slot(fighter, Side::player)] = face;
    referee.faceofEnemy[Gamemanager::portrait_slot(fighter, Side::opponent)] = face;
  }
}

void add_controls(Scene& scene, Gamemanager& referee) {
  auto& fighter = scene.attach<PlayercontrolfromUI>("Fight Buttons");
  Object& screen = layer(scene, "Controls");
  // Fight buttons act on the press, not on the click as pause does. Each also has a key.
  const auto control = [&](const Layout& place, std::string_view icon, Tone tone,
                           std::string_view handler, char key) -> Button& {
    Button& added = round_button(screen, place, icon, tone);
    added.on_press = {fighter, handler};
    added.key = key;
    return added;
  };
  const auto caption = [&](const char* words, vec2 corner, float x) -> Object& {
    return text(screen, words, at(corner, {x, -6}, {150, 28}), heading(26)).object();
  };

  Button& block = control(at(anchor::bottom_left, {26, -36}, vec2(150)), "shield", Tone::guard,
                          "BlockPlayer", ' ');
  // Block is the one control with a second handler, so that the guard drops when the button is let
  // go.
  block.on_release = {fighter, "notblockPlayer"};
  block.for_holding = true;
  Button& pause = round_button(screen, at(anchor::top, {0, 6}, vec2(button_height)), "pause");
  pause.on_click = {referee, "gotopause"};
  // The controls take the slots before pause_panel, in this order, so it must agree with the order
  // of Gamemanager's slots. A seventh control needs a slot of its own ahead of pause_panel.
  const std::array<Ref<Object>, Gamemanager::pause_panel> controls{
      control(at(anchor::bottom_right, {-158, -22}, vec2(136)), "strike", Tone::primary,
              "AttackPlayer1", 'j')
          .object(),
      control(at(anchor::bottom_right, {-20, -92}, vec2(136)), "sweep", Tone::danger,
              "AttackPlayer2", 'k')
          .object(),
      block.object(),
      pause.object(),
      caption("Hold to block", anchor::bottom_left, 26),
      caption("Attack", anchor::bottom_right, -40)};
  std::ranges::copy(controls, referee.touchcontrol.begin());
}

}  // namespace

// The address is handed to the referee because the "More Games" button of the pause panel calls
// it.
void fight(Scene& scene, const std::string& more_games_address) {
  scene.attach<storingvalue>("Progress");
  scene.attach<characterloading>("Spawner");
  scene.attach<StartTimer>("Countdown");
  scene.attach<PlayerHealth>("Player's Health");
  scene.attach<AiHealth>("Opponent's Health");
  scene.attach<Loadplayerscript>("Player's Controller");
  auto& referee = scene.attach<Gamemanager>("Referee");
  referee.more_games_address = more_games_address;

  add_following_camera(scene);
  add_arena(scene);
  add_health_displays(scene, referee);
  add_controls(scene, referee);
  add_fight_panels(scene, referee);
  // Must stay last: each slot is dereferenced, so the controls and panels have to be in place by
  // now.
  for (const auto& slot : referee.touchcontrol) slot->set_active(false);
}

}  // namespace gates::screens
