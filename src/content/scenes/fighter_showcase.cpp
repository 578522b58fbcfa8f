/*
 * Builds the stage, the controls and the stat panel in that order, and hands each part that
 * changes later to the `FighterDisplay`. Models and name plates for the whole roster are made up
 * front, one of each per fighter, and stored in the display's slots. The arrows send their clicks
 * to the script by handler name. A script on the camera refits the view at each draw, so that the
 * stage keeps clear of the panel on a narrow screen.
 */
#include "content/scenes/fighter_showcase.h"

#include "content/arena/arena.h"
#include "content/fighters/look.h"
#include "content/scenes/staging.h"

namespace gates {
namespace {

using namespace ui;

// `bar` points to a member, so that one loop can fill a different field of the display for each
// stat.
struct StatLook {
  const char* name;
  const char* icon;
  Colour colour;
  Ref<Image> FighterDisplay::*bar;
};

// The position in this table is also the row's position in `stat_rows`, which is indexed by
// `Stat`, so the order here must match that enum.
constexpr std::array<StatLook, 3> stat_looks{{
    {"Health", "heart", rgb(0x6ADC6A), &FighterDisplay::healthbar},
    {"Attack", "fist", rgb(0xFF8A3A), &FighterDisplay::attackbar},
    {"Defence", "shield", rgb(0x5AB4FF), &FighterDisplay::defencebar},
}};

// Widens the view on a narrow screen, until a giant's longest blow fits beside the panel.
class FitBesidePanel : public Script {
  void on_draw() override {
    constexpr float roomy = 640;  // UI units
    constexpr float usual_view = 29;
    const vec2 screen = device().screen_size();
    const float room = screen.x / pixels_per_unit(screen) - FighterShowcase::panel_width - margin;
    // With 500 units of room the widening is 640 / 500 = 1.28, and the field of view grows from 29
    // to 37.12. The lower bound of 1 keeps a wide screen at the usual view.
    const float widening = glm::max(roomy / room, 1.0F);
    Lens& lens = object().get<Camera>()->lens;
    lens.field_of_view = usual_view * widening;
    // The plinth stays down by the arrows.
    lens.shift = {-(FighterShowcase::panel_width + margin) / 720, (1 / widening - 1) * 0.7F};
  }
};

Object& add_stage(Scene& scene, FighterDisplay& display) {
  constexpr vec3 plinth{0, 0, 4};
  Camera& camera = add_camera(scene, {0, 7, 32}, {0, 5.3, 4});
  // The disc lies at the top of the plinth, not at its foot, so its centre is raised by the
  // plinth's height.
  camera.floor = {plinth + y_axis * plinth_height, plinth_radius};
  camera.object().add<FitBesidePanel>();
  add_arena(scene, rgb(0x8478B0));

  Object& stage = scene.create("Stage");
  stage.local_position = plinth;
  stage.child().add<Model>("Arena/Plinth", Shading::scenery);
  stage.child().add<Model>("Arena/Spotlight", Shading::haze);
  // The models share one spot, so only the first in roster order starts active. Slots go by
  // `index_of`, not by the loop's position.
  for (const Fighter fighter : roster_order) {
    Object& model = add_showpiece(stage, fighter, Side::player, y_axis * plinth_height, true);
    model.set_active(fighter == roster_order.front());
    display.characters[index_of(fighter)] = model;
  }
  return stage;
}

// The plates all fill the same rectangle of the panel, so one at most should show at a time. This
// function does not choose which.
void add_name_plates(Object& panel, FighterDisplay& display) {
  for (const Fighter fighter : roster_order) {
    Object& plate = group(panel, inset());
    title(plate, std::string(display_name(fighter)));
    text(plate, std::string(look_of(fighter).epithet), line(104, 36, 40), prose(30));
    text(plate, std::to_string(index_of(fighter) + 1) + " / " + std::to_string(fighter_count),
         at(anchor::bottom, {0, -22}, {120, 30}), heading(26, lilac));
    // The slot comes from `name_plate_entry`, not from `index_of`, which places the models.
    display.characternamescene[FighterDisplay::name_plate_entry(fighter)] = plate;
  }
}

Image& add_stat_bar(Object& row, const StatLook& look, float beside_bar) {
  picture(row, look.icon, at(anchor::left, {}, vec2(52))).tint = look.colour;
  text(row, look.name, inset(66, 4, beside_bar, 42), heading(30, ivory, Align::left));
  Object& trough = colour_fill(row, night, inset(66, 42, beside_bar + 4, 16)).object();
  Image& fill = stretched(trough, "bar_fill", inset());
  fill.tint = look.colour;
  // Nine lines cut the trough into tenths. Both anchors share the same x, so a line is 2 units
  // wide and as tall as the trough, and it keeps its fraction at whatever width `beside_bar`
  // leaves.
  for (int tenth = 1; tenth < 10; ++tenth) {
    const float x = static_cast<float>(tenth) / 10;
    colour_fill(trough, rgb(0x2A2066),
                {.anchor_low = {x, 0}, .anchor_high = {x, 1}, .size = {2, 0}});
  }
  // A negative inset lets the frame reach 5 units beyond the trough on each side.
  stretched(trough, "bar_frame", inset(-5));
  return fill;
}

}  // namespace

FighterShowcase FighterShowcase::add(Object& screen, Script& script, FighterDisplay& display,
                                     float beside_bars) {
  Object& stage = add_stage(screen.scene(), display);

  // Leaves free the same strip on the right that `FitBesidePanel` subtracts, so the arrows are
  // centred in the room that is left for the fighter.
  Object& controls = group(screen, inset(0, 0, panel_width + margin, 0));
  arrow_button(controls, at(anchor::bottom, {-176, -14}, vec2(button_height)), true, script,
               "previouscharacter");
  arrow_button(controls, at(anchor::bottom, {176, -14}, vec2(button_height)), false, script,
               "nextcharacter");
  Object& lock = stretched(controls, "plaque", at(anchor::bottom, {0, -104}, {200, 52})).object();
  picture(lock, "lock", at(anchor::left, {6, -10}, {64, 72}));
  text(lock, "Locked", inset(70, 2, 14, 0), heading(38, gold));
  // What should come and go with the lock can be hung from this object, as the roster screen does
  // with its hint.
  display.lockbar = lock;

  Object& panel = ui::panel(screen, at(anchor::top_right, {-margin, 104}, {panel_width, 506}));
  add_name_plates(panel, display);
  std::array<Ref<Object>, 3> rows;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    // The rows start 162, 258 and 354 units down. Each is `button_height` tall, so that the store
    // can put a button in it.
    rows[index] = group(panel, line(162 + 96 * static_cast<float>(index), button_height, 34));
    display.*stat_looks[index].bar = add_stat_bar(*rows[index], stat_looks[index], beside_bars);
  }
  return {stage, controls, panel, rows};
}

}  // namespace gates
