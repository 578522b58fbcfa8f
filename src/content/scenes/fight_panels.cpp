/*
 * Builds the panels that lie over a fight and hands the referee what it needs to run them: the
 * root of each panel goes into a touchcontrol slot, and each label whose text changes goes into a
 * member of its own. In return the buttons call the referee by the name of a handler. Those names
 * are strings, so a spelling such as "cpmpletedie" has to match the receiver's exactly. The
 * milestone ribbon stands apart and is not given to the referee.
 */
#include "content/scenes/fight_panels.h"

#include <tuple>

#include "content/scenes/flourishes.h"
#include "content/scenes/widgets.h"
#include "frontend/opponent_grid.h"
#include "match/rewards.h"

namespace gates {
namespace {

using namespace ui;

// `y` is measured from the centre of the parent, so 0 puts the sheet in the middle.
Object& sheet(Object& parent, float y, vec2 size) {
  Object& added = panel(parent, at(anchor::centre, {0, y}, size));
  added.add<PopIn>();
  return added;
}

// A captioned row of coins and stones, whose labels are set into `labels`.
void tally(Object& parent, float y, const char* caption, auto labels) {
  text(parent, caption, at(anchor::top_left, {44, y}, {110, 52}), heading(32, lilac, Align::left));
  // `labels` is a tuple of references made by std::tie, so assigning to this copy still sets the
  // referee's members. tuple_cat turns what purse returns into a tuple that can be assigned.
  // Callers must tie in the order of the purse: coins, then white, blue and yellow stones.
  labels = std::tuple_cat(purse(parent, at(anchor::top_right, {-38, y}, {520, 52})));
}

// The last button differs: Next after a victory, Roster after a defeat.
void ways_on(Object& parent, Gamemanager& referee, const Choice& onward) {
  row(parent, at(anchor::bottom, {0, -34}, {660, button_height}),
      {{"Menu", referee, "gotomenu"},
       {"Store", referee, "gotostore"},
       {"Replay", referee, "restart"},
       onward});
}

// Makes two roots, the banner's layer and the scrim with the results, each with its own slot so
// that they can be shown apart.
void add_victory(Scene& scene, Gamemanager& referee) {
  Object& whole = layer(scene, "Victory");
  referee.touchcontrol[Gamemanager::victory_panel] = whole;

  Object& banner = group(whole, at(anchor::top, {196, 150}, {540, 164}));
  banner.add<PopIn>(2);
  picture(banner, "rays", at(anchor::centre, {}, vec2(440))).object().add<Spin>(900);
  picture(banner, "victory", inset());
  referee.currentcoinstext1 = amount(banner, "coin", at(anchor::bottom, {0, 40}, {170, 52}));
  referee.touchcontrol[Gamemanager::victory_banner] = banner;

  Object& results = scrim(scene, "Results");
  Object& box = sheet(results, 56, {720, 460});
  for (std::size_t index = 0; index < referee.stars.size(); ++index) {
    // Laid out for three stars: sides of -1, 0 and 1 put them at x -124, 0 and 124, with the
    // middle one larger and higher.
    const float side = static_cast<float>(index) - 1;
    const Layout place =
        at(anchor::top, {side * 124, side == 0 ? -46 : -20}, vec2(side == 0 ? 136 : 108));
    // A dark star that the referee is not told of. It shows the empty place whenever the bright
    // one, set just below, is hidden.
    picture(box, "star", place).tint = rgb(0x403C80);
    referee.stars[index] = picture(box, "star", place).object();
    // The second argument grows with the index, 8, 18, 28, so the stars do not all pop in alike.
    referee.stars[index]->add<PopIn>(2.2F, 8 + 10 * static_cast<int>(index));
  }
  title(box, "Victory", 96);
  tally(box, 192, "Earned",
        std::tie(referee.currentcoinstext, referee.currentwhitestonetext,
                 referee.currentbluestonetext, referee.currentyellowstonetext));
  tally(box, 258, "You have",
        std::tie(referee.totalcoins, referee.totalwhitestone, referee.totalbluestone,
                 referee.totalyellowstone));
  ways_on(box, referee, {"Next", referee, "okayclick", Tone::primary});
  referee.touchcontrol[Gamemanager::victory_results] = results;
}

void add_milestone(Scene& scene) {
  Object& whole = layer(scene, "Milestone");
  // With no slot in the referee, the tag is what other code can find this panel by.
  whole.set_tag("MossHen");
  Object& ribbon = sheet(whole, -292, {560, 124});
  // Read once, while the scene is built; a later change of enemycharacter does not alter the text.
  const std::string gate = std::to_string(levelselection::enemycharacter);
  text(ribbon, "A milestone on the road", line(20, 48, 60), heading(42, gold));
  text(ribbon, "The keeper of gate " + gate + " is beaten.", line(66, 36, 60), prose(28));
}

void add_revive_offer(Object& defeat, Gamemanager& referee) {
  Object& offer = sheet(defeat, 38, {620, 468});
  title(offer, "Rise again?");
  picture(offer, "wheel", at(anchor::top_left, {52, 124}, vec2(170))).object().add<Spin>(600);
  // Centred on the wheel from left to right: 97 + 80 / 2 and 52 + 170 / 2 are both 137. It starts
  // empty, for the referee to fill.
  referee.revivecountdowntext =
      text(offer, "", at(anchor::top_left, {97, 171}, vec2(80)), heading(72));

  // Returns the label of the amount, so that a fixed one can be shown at once and a changing one
  // kept by the referee.
  const auto fact = [&](float y, const char* caption, std::string_view icon) -> Label& {
    text(offer, caption, at(anchor::top_right, {-190, y}, {190, 52}),
         heading(30, lilac, Align::right));
    return amount(offer, icon, at(anchor::top_right, {-48, y}, {130, 52}));
  };
  fact(122, "Costs, in stones", "white_stone").show(revive_price);
  referee.totalstoneshowathetimeofreviveoption = fact(182, "Stones you have", "white_stone");
  referee.defeatedcurrentcoins = fact(242, "Giving up pays", "coin");
  // Higher and narrower than the fight buttons reach at 4:3, where a thumb may still be tapping.
  row(offer, at(anchor::top, {0, 306}, {460, button_height}),
      {{"Give Up", referee, "cpmpletedie"},
       costly({"Revive", referee, "Againplay", Tone::primary})});
  text(offer, "With too few stones, Revive leaves the fight for the Store.", line(396, 34, 40),
       prose(23, lilac));
  referee.touchcontrol[Gamemanager::revive_offer] = offer;
}

// The revive offer and the final sheet overlap: about the centre, one runs from -196 to 272 and
// the other from -188 to 212. Each has its own slot, so that one can be shown without the other.
void add_defeat(Scene& scene, Gamemanager& referee) {
  Object& whole = scrim(scene, "Defeat");
  picture(whole, "defeat", at(anchor::centre, {0, -270}, {560, 160})).object().add<PopIn>(1.6F);
  referee.touchcontrol[Gamemanager::defeat_panel] = whole;
  add_revive_offer(whole, referee);

  Object& box = sheet(whole, 12, {720, 400});
  title(box, "The gate holds");
  tally(box, 128, "Earned",
        std::tie(referee.defeatedcurrentcoins1, referee.currentwhitestonetextdefeat,
                 referee.currentbluestonetextdefeat, referee.currentyellowstonetextdefeat));
  tally(box, 194, "You have",
        std::tie(referee.totalcoinsdefeat, referee.totalwhitestonedefeat,
                 referee.totalbluestonedefeat, referee.totalyellowstonedefeat));
  ways_on(box, referee, {"Roster", referee, "okaydefeatedclick", Tone::primary});
  referee.touchcontrol[Gamemanager::final_defeat_panel] = box;
}

void add_pause(Scene& scene, Gamemanager& referee) {
  Object& whole = scrim(scene, "Pause");
  Object& box = sheet(whole, 0, {640, 500});
  title(box, "Paused");
  // Two choices side by side. The rows lie 90 apart, at 122, 212 and 302.
  const auto pair = [&](float y, const Choice& left, const Choice& right) {
    row(box, line(y, button_height, 44), {left, right});
  };
  pair(122, {"Restart", referee, "restart"}, {"Resume", referee, "gotoresume", Tone::primary});
  pair(212, {"Change Fighter", referee, "Exitgame"}, {"Store", referee, "gotostore"});
  pair(302, {"Main Menu", referee, "gotomenu"}, {"More Games", referee, "gotomoregames"});
  text(box, "Stones you have", at(anchor::bottom, {-70, -46}, {240, 52}),
       heading(30, lilac, Align::right));
  referee.totalnumberofstonetxt =
      amount(box, "white_stone", at(anchor::bottom, {124, -46}, {124, 52}));
  referee.touchcontrol[Gamemanager::pause_panel] = whole;
}

}  // namespace

// Has to finish before the fight scene switches off the referee's slots, which these calls fill.
void add_fight_panels(Scene& scene, Gamemanager& referee) {
  add_defeat(scene, referee);
  add_victory(scene, referee);
  add_milestone(scene);
  add_pause(scene, referee);
}

}  // namespace gates
