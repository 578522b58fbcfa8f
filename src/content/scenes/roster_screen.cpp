/*
 * Builds the screen where the player picks a fighter, from the shared showcase plus a heading and
 * the buttons that lead on. The one `characterselection` script both receives the clicks and holds
 * the showcase's parts.
 */
#include "frontend/roster_screen.h"

#include "content/scenes/fighter_showcase.h"
#include "content/scenes/screens.h"

namespace gates::screens {

void roster(Scene& scene) {
  using namespace ui;
  scene.attach<storingvalue>("Progress");
  auto& script = scene.attach<characterselection>("Roster");

  Object& screen = layer(scene);
  // The script is passed twice, as the receiver of the arrows' clicks and as the display to fill.
  // Nothing stands beside the bars here, so they leave only 8 units free.
  FighterShowcase::add(screen, script, script, 8);
  // `lockbar` is set by the call above, so this must come after it. As a child of the lock, the
  // hint shows only when the lock does.
  text(stretched(*script.lockbar, "plaque", at(anchor::top, {0, 78}, {240, 48})).object(),
       "Buy in the Store", inset(0, 2, 0, 0), heading(30));
  back_button(screen, script, "gotomenu");
  text(screen, "Choose your fighter",
       at(anchor::top_right, {-margin, 24}, {FighterShowcase::panel_width, 60}), heading(54));
  // The offset of 290 is the Play button's width of 280 and a gap of 10.
  button(screen, at(anchor::bottom_right, {-margin - 290, -14}, {190, button_height}),
         {"Store", script, "gotostore"});
  button(screen, at(anchor::bottom_right, {-margin, -14}, {280, button_height}),
         {"Play", script, "gotolevelselection", Tone::primary}, "Playbuttton");
}

}  // namespace gates::screens
