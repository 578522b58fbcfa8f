/*
 * Builds the title and the two menus that follow it, each with two fighters before the gate and a
 * UI layer on top. Both menus share one layout, whose height follows from the number of buttons. A
 * button carries a script and the name of the handler to call on it, and so the scripts decide
 * where each one leads.
 */
#include "content/scenes/screens.h"
#include "content/scenes/staging.h"
#include "content/scenes/widgets.h"
#include "frontend/menus.h"

namespace gates::screens {
namespace {

using namespace ui;

// Two fighters on the left, and on the right the logo over a column of buttons.
Object& menu(Scene& scene, Fighter left, Fighter right, const std::vector<Choice>& choices) {
  // The shift moves the gate and the fighters aside to make room for the column of buttons.
  add_gate_view(scene, -0.56F);
  add_standoff(scene, left, right, 3.4F, 6);

  Object& screen = layer(scene);
  // Each choice takes a button and a gap of 10. The group adds 236: 202 above the column for the
  // logo, and 34 below it.
  const float height = (button_height + 10) * static_cast<float>(choices.size());
  Object& side = group(screen, at(anchor::right, {-margin, 0}, {390, height + 236}));
  // The panel starts 128 units down while the logo reaches to 196, so the logo overlaps its upper
  // edge by 68.
  panel(side, inset(0, 128, 0, 0));
  picture(side, "logo", line(0, 196));
  column(side, line(202, height, 44), choices);
  return screen;
}

}  // namespace

void title(Scene& scene) {
  scene.attach<storingvalue>("Progress");
  auto& script = scene.attach<Startgame>("Title");
  add_gate_view(scene);
  add_standoff(scene, Fighter::Mitra, Fighter::Mahishasur, 7.8F, 3.5F);

  Object& screen = layer(scene);
  stretched(screen, "shade",
            {anchor::bottom_left, anchor::bottom_right, anchor::bottom, {}, {0, 130}});
  picture(screen, "logo", at(anchor::top, {0, 14}, {560, 301}));
  button(screen, at(anchor::bottom, {0, -128}, {280, 88}),
         {"Play", script, "gotoStartmenu", Tone::primary});
  // The button gets no word of its own, because its label is two lines of different sizes, added
  // below.
  Object& reset = button(screen, at(anchor::bottom_left, {margin, -12}, {220, button_height}),
                         costly({"", script, "resetgame", Tone::danger}))
                      .object();
  text(reset, "Reset", line(11, 34), heading(30));
  text(reset, "Erases all progress", line(41, 26, 24), prose(20));

  // The script that holds the popup's root also has the handlers for both of its buttons.
  script.quitpopup =
      popup(
          scene, "Leave the road?", "Do you want to quit the game? Your progress is saved.",
          {{"Quit", script, "yesclick", Tone::danger}, {"Stay", script, "noclick", Tone::primary}})
          .whole;
}

void first_menu(Scene& scene) {
  auto& script = scene.attach<Firstmenu>("First Menu");
  // Handlers are named by text, which the compiler can't check against the script. Their spelling
  // must be kept, or changed in both places.
  Object& screen = menu(scene, Fighter::Ina, Fighter::Ninjuto,
                        {{"Main Menu", script, "finalMenu", Tone::primary},
                         {"Story", script, "story"},
                         {"Upcoming Fighters", script, "gotoupcomingplayerinfo"}});
  back_button(screen, script, "gotoMainmenu");
}

void main_menu(Scene& scene) {
  auto& script = scene.attach<MenuScript>("Main Menu");
  Object& screen = menu(scene, Fighter::Akshra, Fighter::Orc,
                        {{"Fight", script, "gotocharacterselection", Tone::primary},
                         {"Store", script, "gotostore"},
                         {"Story", script, "gotostory"},
                         {"Help", script, "gotohelp"},
                         {"Credits", script, "gotocredit"}});
  // The handler for the way back belongs to `StartGame`, not to `MenuScript`, so a second script
  // is attached for this button alone. `StartGame` is also a different type from the title's
  // `Startgame`.
  back_button(screen, scene.attach<StartGame>("Way Back"), "gotoFirstmenu");
}

}  // namespace gates::screens
