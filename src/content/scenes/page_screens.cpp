/*
 * Builds the pages of words: story, help, credits and upcoming fighters. `page` makes what they
 * share, a dim gate, a heading, a way back and a sheet, and returns the sheet's inner area to be
 * filled. `information_page` adds a row of links below for the first three. Help and credits are
 * tables of entries that `list` lays out in two columns, so their words can change without
 * touching the layout.
 */
#include <array>

#include "content/scenes/screens.h"
#include "content/scenes/staging.h"
#include "content/scenes/widgets.h"
#include "frontend/menus.h"

namespace gates::screens {
namespace {

using namespace ui;

// The compiler joins these pieces into one string, so a piece that ends inside a sentence needs
// its trailing space. Blank lines part the paragraphs.
constexpr const char* story_text =
    "Eighteen gates stand on the road to the summit, and a champion keeps each one. They swore to "
    "let nobody pass whom they could defeat, and for three hundred years nobody has passed.\n\n"
    "Now the lamp on the summit, which tells the valley's rivers when to rise, is burning low. The "
    "fields are dust. Someone must carry fire to the top, and an oath makes no exceptions.\n\n"
    "So the champions have found the one way to keep their word and save their home: one of them "
    "will walk the road, and face every keeper in turn. At one gate, the keeper will wear the "
    "walker's own face.\n\nThe sun is setting. Choose who goes.";

// Plain pointers are enough, as the tables are filled from string literals, which last as long as
// the program.
struct Entry {
  const char* icon;
  const char* heading;
  const char* words;
};

// The words state rules and numbers of the game as plain text. Nothing links them to the code that
// applies those rules, so a change there must be repeated here.
constexpr auto help_entries = std::to_array<Entry>({
    {"fist", "Attack",
     "Tap the two buttons on the right, or press J and K. Each has two blows, which take turns."},
    {"shield", "Block",
     "Hold the left button or Space as your opponent winds up, glowing red. A blocked blow "
     "costs little."},
    {"star", "Stars",
     "Win in under 50 seconds for three stars, or in under 70 for two. A win opens the next gate."},
    {"blue_stone", "Stones",
     "Three stars pay three stones and two stars pay two. The thirteenth gate pays none."},
    {"heart", "Revive",
     "When you fall, any two stones bring you back with full health. The back key or Escape "
     "pauses."},
    {"coin", "Store",
     "Wins and defeats both pay coins. Spend them on new fighters, on their stats and on stones."},
});

// Six entries fill the sheet: the third row ends at 4 + 2 * 144 + 140 = 432 of the body's 434
// units. A seventh would run over the edge.
constexpr auto credit_entries = std::to_array<Entry>({
    {"fist", "The game",
     "Fighters, arena, pictures and sounds were made for Eighteen Gates, from source."},
    {"shield", "Platform", "SDL2, SDL2_image, SDL2_ttf and SDL2_mixer, under the zlib licence."},
    {"star", "Bebas Neue", "By Ryoichi Tsunekawa, under the SIL Open Font License 1.1."},
    {"blue_stone", "Libraries",
     "GLM and JSON for Modern C++, under the MIT licence. CLI11, under the BSD 3-Clause licence."},
    {"star", "Yrsa", "By Anna Giedryś and David Březina, under the SIL Open Font License 1.1."},
    {"yellow_stone", "Testing",
     "GoogleTest (BSD 3-Clause licence) and Google Benchmark (Apache License 2.0)."},
});

// `screen` is for what stands outside the sheet, such as the row of links, and `body` for what
// goes on it.
struct Page {
  Object& screen;
  Object& body;
};

// `way_back` names a handler on `script`, so each page can lead back to a different place.
Page page(Scene& scene, const char* heading_words, Script& script, std::string_view way_back) {
  add_dim_gate_view(scene);
  Object& screen = layer(scene);
  back_button(screen, script, way_back);
  ui::title(screen, heading_words, 12);
  Object& sheet = panel(screen, at(anchor::top, {0, 102}, {920, 512}));
  // The insets leave a body of 808 by 434 units out of the sheet's 920 by 512.
  return {screen, group(sheet, inset(56, 42, 56, 36))};
}

Object& information_page(Scene& scene, const char* heading_words, const std::string& studio_address,
                         bool links_to_story) {
  auto& script = scene.attach<backtomenu>("Page");
  script.studio_address = studio_address;
  const auto [screen, body] = page(scene, heading_words, script, "gotomenu");
  std::vector<Choice> links{{"Our Website", script, "gotoDetails"}};
  // The story page passes false, so that it doesn't offer a link to itself.
  if (links_to_story) links.push_back({"Story", script, "gotostory"});
  // The row is 280 units wide for each link, 280 for one and 560 for two, so buttons keep their
  // width and the row stays centred.
  row(screen, at(anchor::bottom, {0, -14}, {280 * static_cast<float>(links.size()), button_height}),
      links);
  return body;
}

// In two columns.
void list(Object& body, std::span<const Entry> entries) {
  for (int index = 0; const Entry& entry : entries) {
    // The remainder gives the column and the whole division gives the row. Entry 3 is in column 1
    // and row 1, which puts its box at (416, 148).
    const vec2 cell(index % 2, index / 2);
    Object& box = group(body, at(anchor::top_left, cell * vec2(408, 144) + vec2(8, 4), {392, 140}));
    picture(box, entry.icon, at(anchor::top_left, {0, 8}, vec2(56)));
    // Leaving 104 of the box's 140 units free below gives the heading the top 36, and the words
    // start right under it.
    text(box, entry.heading, inset(72, 0, 0, 104), heading(32, gold, Align::left));
    text(box, entry.words, inset(72, 36, 0, 0), prose(23, ivory, Align::left));
    ++index;
  }
}

}  // namespace

void story(Scene& scene, const std::string& studio_address) {
  text(information_page(scene, "The Story", studio_address, false), story_text,
       inset(14, 10, 14, 0), prose(30, ivory, Align::left));
}

void help(Scene& scene, const std::string& studio_address) {
  list(information_page(scene, "How to Play", studio_address, true), help_entries);
}

void credits(Scene& scene, const std::string& studio_address) {
  list(information_page(scene, "Credits", studio_address, true), credit_entries);
}

void upcoming_fighters(Scene& scene) {
  // This page needs neither links nor the studio's address, so it calls `page` directly, with a
  // script of its own for the way back.
  Object& body =
      page(scene, "Upcoming Fighters", scene.attach<Back2>("Page"), "gotoubpcomingcgaracterpage")
          .body;
  // The centres are 270 apart and each picture is 240 wide, which leaves gaps of 30.
  float x = -270;
  for (const char* shroud : {"shroud_horned", "shroud_crowned", "shroud_armed"}) {
    picture(body, shroud, at(anchor::top, {x, 0}, {240, 360}));
    x += 270;
  }
  // The pictures are 360 tall, so this line starts 16 units below them.
  text(body, "Strangers have been seen on the low road. Nobody knows their names yet.",
       line(376, 50), prose(28));
}

}  // namespace gates::screens
