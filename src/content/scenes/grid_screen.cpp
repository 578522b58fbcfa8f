/*
 * Lays out the gates as two pages of cards over a framed panel. The `levelselection` script owns
 * the page number, and `GridPage` scripts compare it with their own page in each frame to show or
 * hide what belongs there. The cards only draw: each takes its place from `grid_cell`, so that it
 * lies under a button that the grid itself handles. Saved progress decides which cards are dimmed
 * and which carry a star.
 */
#include <array>

#include "content/scenes/screens.h"
#include "content/scenes/staging.h"
#include "content/scenes/widgets.h"
#include "frontend/opponent_grid.h"
#include "match/scene_scripts.h"

namespace gates::screens {
namespace {

using namespace ui;

// It is multiplied into a picture's tint, so the picture darkens and keeps its own colours.
constexpr Colour locked_tint = rgb(0x8078A8);

// Shows what belongs to one page of the grid while that page is open.
class GridPage : public Script {
 public:
  GridPage(levelselection& grid, int page, Object& content)
      : grid_(grid), page_(page), content_(content) {}

 private:
  // The script sits on an object outside `content_`, so hiding the content does not hide the
  // script that must show it again.
  void on_frame() override { content_->set_active(grid_->page() == page_); }

  Ref<levelselection> grid_;
  int page_;
  Ref<Object> content_;
};

// Exactly under the level's invisible button.
void add_card(Object& page, int level, int highest_beaten) {
  // `value` throws if the level has no fighter, so callers must keep to levels from 1 to
  // `fighter_count`.
  const Fighter fighter = fighter_at_level(level).value();
  // `button_corner` holds divisors: a value of 4 puts the corner a quarter of the way across. Both
  // anchors are this one point and so give the card no size, which is why the component below gets
  // the button's.
  const vec2 corner = 1.0F / grid_cell(level).button_corner;
  Object& card = group(page, {corner, corner, anchor::top_left}, "Level " + std::to_string(level));
  auto& size = card.add<positionresetacoinpont>();
  size.widthdevide = GridCell::button_size.x;
  size.heightDevide = GridCell::button_size.y;

  const bool open = levelselection::is_open(level, highest_beaten);
  Object& picture_part = *portrait(card, fighter, inset(0, 0, 0, 26)).object().parent();
  if (!open) {
    // A portrait is made of several pictures under one parent, so all of them are tinted. Each
    // child there must carry an `Image`.
    for (const Object* part : picture_part.children()) part->get<Image>()->tint *= locked_tint;
  }
  Object& plate =
      stretched(card, "plaque",
                {anchor::bottom_left, anchor::bottom_right, anchor::bottom, {}, {0, 32}})
          .object();
  text(plate, std::string(display_name(fighter)), inset(7, 2, 7, 0),
       heading(24, open ? ivory : lilac));
  Object& badge = stretched(card, "plaque", at(anchor::top_left, vec2(-3), {36, 32})).object();
  text(badge, std::to_string(level), inset(0, 2, 0, 0), heading(24, gold));
  // With a highest beaten level of 4, cards 1 to 4 get a star.
  if (level <= highest_beaten) picture(card, "star", at(anchor::top_right, {4, -5}, vec2(34)));
}

}  // namespace

void opponent_grid(Scene& scene) {
  auto& script = scene.attach<levelselection>("Grid");
  add_dim_gate_view(scene);

  Object& screen = layer(scene);
  script.texLocked = sprite(screen, "level_lock");
  stretched(screen, "panel", {{0.16, 0.143}, {0.838, 0.853}, anchor::centre, {}, {64, 60}}, "BG2");
  const std::array<Ref<Object>, 2> pages{group(screen, inset()), group(screen, inset())};
  // Before the cards, so that those of a page that is turned to are sized in that frame.
  scene.attach<GridPage>("First Page", script, 0, *pages[0]);
  scene.attach<GridPage>("Second Page", script, 1, *pages[1]);
  panel(*pages[1], {{0.16, 0.145}, {0.579, 0.362}, anchor::centre, {}, {64, 60}});
  const int highest_beaten = scene.services().preferences.get_int("levelunlockednum");
  for (int level = 1; level <= fighter_count; ++level) {
    // Levels count from 1 but pages from 0. `at` throws if a cell names a page other than these
    // two.
    add_card(*pages.at(static_cast<std::size_t>(grid_cell(level).page)), level, highest_beaten);
  }
  text(*pages[0], "Beat a gate's keeper to open the next.", at(anchor::bottom, {0, -24}, {800, 40}),
       prose(30));
  text(*pages[1], "The last three gates stand nearest the summit.", {{0.63, 0.145}, {0.92, 0.362}},
       prose(30));

  // These fighters are scenery and can't hang from a page's widgets, so they get a parent and a
  // `GridPage` of their own.
  Object& last_three = scene.create();
  for (std::size_t index = 0; index < 3; ++index) {
    // Takes entries 15 to 17 of the order and puts them at x = -7, 0 and 7. The first faces right,
    // towards the other two.
    add_showpiece(last_three, opponent_order[15 + index],
                  index == 0 ? Side::player : Side::opponent,
                  {7 * (static_cast<float>(index) - 1), 0, 2});
  }

  back_button(screen, script, "gotocharacterselection");
  text(screen, "Choose a gate", line(12, 56), heading(54, gold));
  // This arrow belongs to the whole screen, so the script keeps a reference to it. The one that
  // turns back hangs from the second page and is hidden with it.
  script.nextbutton_ =
      arrow_button(screen, at(anchor::right, {-margin, 0}, vec2(88)), false, script, "nextbutton")
          .object();
  arrow_button(*pages[1], at(anchor::left, {margin, 0}, vec2(88)), true, script, "previousbutton");
  scene.attach<GridPage>("Second Page's Fighters", script, 1, last_three);
}

}  // namespace gates::screens
