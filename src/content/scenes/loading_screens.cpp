/*
 * Builds the screens shown while the roster, the store or a fight loads. Each attaches its loader
 * script and puts a UI layer over a dim gate with drifting embers. The first two show a turning
 * wheel, while the fight's shows both opponents, read from static members of the roster and grid
 * scripts.
 */
#include "content/fighters/look.h"
#include "content/scenes/flourishes.h"
#include "content/scenes/screens.h"
#include "content/scenes/staging.h"
#include "content/scenes/widgets.h"
#include "frontend/loading.h"
#include "frontend/opponent_grid.h"
#include "frontend/roster_screen.h"
#include "match/scene_scripts.h"

namespace gates::screens {
namespace {

using namespace ui;

Object& backdrop(Scene& scene) {
  add_dim_gate_view(scene);
  scene.attach<NewBehaviourScript>("Embers").object().add<Model>("Arena/Embers", Shading::haze);
  return layer(scene);
}

void wheel(Object& screen, std::string_view icon) {
  // A full turn takes 240 frames, so after 60 the wheel has made a quarter. The icon is a sibling
  // and not a child, and so stays upright.
  picture(screen, "wheel", at(anchor::centre, {0, -30}, vec2(200))).object().add<Spin>(240);
  picture(screen, icon, at(anchor::centre, {0, -30}, vec2(68)));
  text(screen, "Loading", at(anchor::centre, {0, 112}, {400, 56}), heading(48, gold));
}

void name_plate(Object& screen, Fighter fighter, float x) {
  Object& plate = stretched(screen, "plaque", at(anchor::bottom, {x, -14}, {330, 84})).object();
  text(plate, std::string(display_name(fighter)), line(6, 46, 16), heading(44));
  text(plate, std::string(look_of(fighter).epithet), line(48, 30, 16), prose(24, gold));
}

}  // namespace

void loading_roster(Scene& scene) {
  scene.attach<Loading1>("Loader");
  wheel(backdrop(scene), "fist");
}

void loading_store(Scene& scene) {
  scene.attach<Loading2>("Loader");
  wheel(backdrop(scene), "coin");
}

void loading_fight(Scene& scene) {
  scene.attach<Loading>("Loader");
  Object& screen = backdrop(scene);
  const auto player = fighter_at_roster_index(characterselection::playercharcater);
  const auto opponent = fighter_at_level(levelselection::enemycharacter);
  // Either lookup can come back empty, for instance if no choice was made. The plain wheel then
  // stands in, as the lines below dereference both.
  if (!player || !opponent) return wheel(screen, "fist");

  add_standoff(scene, *player, *opponent, 7.2F, 2.5F);
  // `ui::` is needed because `screens::title`, which builds the title scene, hides the other
  // function here.
  ui::title(screen, "Gate " + std::to_string(levelselection::enemycharacter), 36);
  text(screen, "When your opponent flashes red, hold Block.", line(122, 40), prose(30));
  // Starts at 2.2 times its size and shrinks. Halfway through, the curve gives 0.25 * (1.3 - 1.6)
  // = -0.075 and so a zoom of 0.91, a small dip before it settles at 1.
  picture(screen, "versus", at(anchor::centre, {0, 50}, vec2(200))).object().add<PopIn>(2.2F);
  name_plate(screen, *player, -280);
  name_plate(screen, *opponent, 280);
}

}  // namespace gates::screens
