/*
 * Draws the two pages of the opponent grid and starts a fight when an open level is pressed. Cell
 * positions come from a fixed table of screen divisors, and on_gui places and tests the cells anew
 * in each call. The chosen level is left in a static member, where it outlasts this scene.
 */
#include "frontend/opponent_grid.h"

#include <array>

#include "engine/gui.h"
#include "roster/fighter.h"

namespace gates {
namespace {

// Level 1 is always open, and has no lock.
// clang-format off
constexpr PerFighter<GridCell> cells{{
    {0, {6.15F, 6.9F},   {0,     0}},
    {0, {3.35F, 6.9F},   {3.15F, 5.5F}},
    {0, {2.29F, 6.9F},   {2.2F,  5.5F}},
    {0, {1.75F, 7},      {1.7F,  5.5F}},
    {0, {1.41F, 7},      {1.38F, 5.5F}},
    {0, {6.15F, 2.55F},  {5.5F,  2.3F}},
    {0, {3.35F, 2.55F},  {3.1F,  2.3F}},
    {0, {2.29F, 2.55F},  {2.19F, 2.3F}},
    {0, {1.75F, 2.57F},  {1.7F,  2.3F}},
    {0, {1.41F, 2.57F},  {1.38F, 2.3F}},
    {0, {6.15F, 1.575F}, {5.5F,  1.45F}},
    {0, {3.35F, 1.575F}, {3.1F,  1.45F}},
    {0, {2.29F, 1.575F}, {2.19F, 1.45F}},
    {0, {1.75F, 1.575F}, {1.68F, 1.45F}},
    {0, {1.41F, 1.575F}, {1.38F, 1.45F}},
    {1, {6.15F, 6.9F},   {5.6F,  5.5F}},
    {1, {3.35F, 6.9F},   {3.15F, 5.5F}},
    {1, {2.22F, 6.9F},   {2.22F, 5.5F}},
}};
// clang-format on

}  // namespace

// Levels count from 1 and rows from 0, so level 18 reads row 17.
const GridCell& grid_cell(int level) { return cells.at(static_cast<std::size_t>(level) - 1); }

std::span<const Handler> levelselection::handlers() const {
  static constexpr std::array table{
      GATES_HANDLER(levelselection, previousbutton),
      GATES_HANDLER(levelselection, nextbutton),
      GATES_HANDLER(levelselection, gotocharacterselection),
  };
  return table;
}

void levelselection::on_start() {
  // Read once here, and then used by on_gui for as long as the grid is up.
  levelunlockednum = preferences().get_int("levelunlockednum");
  nextbutton_->set_active(false);
}

void levelselection::on_gui(Gui& gui) {
  device().never_sleep();
  if (device().back_key_down) gotocharacterselection();
  nextbutton_->set_active(counter == 0);
  scene().find("BG2")->get<Image>()->enabled = counter == 0;

  const vec2 screen = device().screen_size();
  for (int level = 1; level <= fighter_count; ++level) {
    const GridCell& cell = grid_cell(level);
    if (cell.page != counter) continue;
    // With 3 as the highest level beaten, levels 1 to 4 are buttons and the rest are locks.
    if (!is_open(level, levelunlockednum)) {
      // A larger divisor means nearer the left or top edge. On a screen of 1280 by 720, the button
      // of level 1 starts near (208, 104) and measures about 162 by 157.
      gui.draw({screen / cell.lock_corner, screen / GridCell::lock_size}, texLocked, Fit::contain);
    } else if (gui.button({screen / cell.button_corner, screen / GridCell::button_size})) {
      enemycharacter = level;
      scenes().load("Loading");
    }
  }
}

}  // namespace gates
