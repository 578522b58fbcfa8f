/*
 * Plays through the game's own screens and checks what a player can reach, see and hear. Tour
 * walks a fixed route of screens and panels and calls a callback at each stop; one of its tests
 * measures the buttons there, the other collects handler names across the whole walk. The
 * remaining tests go straight to one situation and read its buttons, its texts or the engine's
 * snapshot, or synthesise sounds without drawing anything.
 */
#include <set>

#include "frontend/roster_screen.h"
#include "support/game.h"

namespace gates {
namespace {

using Screens = Game;
using Sounds = Game;

constexpr std::array<vec2, 5> shapes{
    {{800, 480}, {1024, 768}, {2520, 1080}, {480, 800}, {3000, 500}}};

Rect rect_of(const Button& button) { return button.object().get<Widget>()->rect(); }

bool overlap(const Rect& one, const Rect& other) {
  return glm::all(
      glm::lessThan(glm::abs(one.centre() - other.centre()) * 2.0F, one.size + other.size - 1.0F));
}

// Visits every screen and panel that has buttons.
class Tour : public Game {
 protected:
  // The order is part of the route: each press needs the screen or panel that the step before it
  // left open, as "nextbutton" needs levelselection, the last scene of the loop.
  void tour(const std::function<void()>& look) {
    const auto look_after = [&](std::initializer_list<std::string_view> handlers) {
      for (const auto handler : handlers) {
        handler == "back" ? press_back() : press(handler);
        look();
      }
    };
    for (const auto* scene : {"FirstMenu", "Menu", "story", "Help", "credit", "upcommingcharacter",
                              "Characterselection", "levelselection"}) {
      go_to(scene);
      look();
    }
    look_after({"nextbutton"});
    go_to("Start");
    look_after({"back", "noclick"});
    go_to("Store");
    step(Touches::double_tap_frames);
    look_after({"upgradehealth", "okayclicktodeactivepopup1", "previouscharacter",
                "upgradecharacterBUY", "okayclicktodeactivepopup", "gotoshop", "buybluegems"});
    // upgradecharacterBUY is pressed both before and after this change of totals, so the tour also
    // sees where it leads with 50000 in hand.
    set_totals({50000, 0, 0, 0});
    look_after({"okayclick3", "gotoUpgrade", "upgradecharacterBUY"});
    start_fight(1, 1);
    look_after({"gotopause", "gotoresume"});
    win();
    look();
    start_fight(1, 1);
    lose();
    look();
    look_after({"cpmpletedie"});
  }
};

TEST_F(Tour, ButtonsAreLargeApartAndOnTheScreenAtEveryShape) {
  for (const vec2 window : shapes) {
    launch({.window_size = window});
    const vec2 screen = driver().engine().services().device.screen_size();
    tour([&] {
      std::vector<Rect> placed;
      for (const auto& button : reachable_buttons(driver().scene())) {
        SCOPED_TRACE(scene_name() + ", " + std::string(button->handler_name()));
        const Rect rect = rect_of(*button);
        EXPECT_GE(rect.size.y, 0.11F * screen.y);
        // A rectangle lies inside the screen when two opposite corners do.
        EXPECT_TRUE((Rect{vec2(0), screen}.contains(rect.corner) &&
                     Rect{vec2(0), screen}.contains(rect.at(vec2(1)))));
        for (const Rect& other : placed) EXPECT_FALSE(overlap(rect, other));
        placed.push_back(rect);
      }
    });
  }
}

// Both sets grow over the whole tour and are compared only at the end, so a handler may have its
// button on a different screen. Equality fails both for a handler without a button and for a
// button without a handler.
TEST_F(Tour, EveryHandlerOfEveryScreenIsOnAButton) {
  std::set<std::string> offered{"notblockPlayer"};  // the block button's release
  std::set<std::string> handlers;
  tour([&] {
    for (const auto& name : buttons()) offered.insert(name);
    for (const auto& object : driver().scene().objects()) {
      // Scripts on tagged objects are passed over, so their handlers need no button.
      const auto script = object->tag().empty() ? object->get<Script>() : Ref<Script>();
      if (!script) continue;
      for (const Handler& handler : script->handlers()) handlers.emplace(handler.name);
    }
  });
  EXPECT_EQ(offered, handlers);
}

TEST_F(Screens, NoButtonOfTheReviveOfferLiesOverAFightButton) {
  for (const vec2 window : shapes) {
    launch({.window_size = window});
    start_fight(1, 1);
    // Taken before the loss and kept, because the fight's buttons need not be reachable once the
    // offer is up.
    const auto controls = reachable_buttons(driver().scene());
    lose();
    const auto offered = reachable_buttons(driver().scene());
    ASSERT_EQ(offered.size(), 2);
    for (const auto& button : offered) {
      for (const auto& control : controls) {
        EXPECT_FALSE(overlap(rect_of(*button), rect_of(*control))) << window.x;
      }
    }
  }
}

// Just one step follows each action, so a fighter still without its pose, or a text that starts
// out opaque, would be caught here.
TEST_F(Screens, WhatIsNewlyShownIsDrawnRightInItsFirstFrame) {
  go_to("Characterselection");
  driver().tap("nextcharacter");
  step();
  const Snapshot roster = driver().engine().snapshot();
  const auto fighter = std::ranges::find(roster.stage.props, Shading::cel,
                                         [](const Prop& prop) { return prop.appearance.shading; });
  ASSERT_NE(fighter, roster.stage.props.end());
  EXPECT_THAT(fighter->appearance.bones, Not(IsEmpty()));

  go_to("Start");
  driver().back();
  step();
  EXPECT_LT(std::get<TextDraw>(driver().engine().snapshot().overlay.back()).style.colour.a, 0.5F);
}

TEST_F(Screens, TheLargestFighterShowsItsMovesWholeOnTheNarrowestScreen) {
  launch({.window_size = {480, 800}});
  go_to("Characterselection");
  characterselection::playercounter = 13;
  std::vector<SkinnedVertex> posed;
  for (int look = 0; look < 4 * 36; ++look) {
    step(6);
    const Stage stage = driver().engine().snapshot().stage;
    for (const auto& [mesh, world, appearance] : stage.props) {
      if (appearance.bones.empty()) continue;
      skin(*mesh, appearance.bones, posed);
      const mat4 to_eye = stage.eye.inverse().matrix() * world;
      const float spread = glm::tan(glm::radians(stage.lens.field_of_view) / 2);
      for (const SkinnedVertex& vertex : posed) {
        const vec4 point = to_eye * vec4(vertex.position, 1);
        // Dividing by depth and by the tangent of half the field of view gives a position on the
        // picture. With 90 degrees and no shift, a vertex 1 to the left at depth 2 lands at -0.5,
        // well inside the limit of -4/3.
        ASSERT_GT(point.x / -point.z / spread + stage.lens.shift.x, -4.0F / 3) << look;
      }
    }
  }
  // Without a skinned prop the loop above would check nothing and still pass.
  EXPECT_THAT(posed, Not(IsEmpty()));
}

TEST_F(Screens, TheMilestoneIsTrueOnAReplayToo) {
  // Level 5 is already beaten when 17 is the highest, which makes this fight a replay.
  prefs().set_int("levelunlockednum", 17);
  start_fight(1, 5);
  win();
  EXPECT_THAT(driver().texts(), testing::IsSupersetOf({"A milestone on the road",
                                                       "The keeper of gate 5 is beaten."}));
}

TEST_F(Sounds, ThePunchesDifferAndNeitherClipsNorClicks) {
  std::vector<std::vector<float>> sounds;
  for (const auto* path : {"SFX/Sounds/Strong_Punch", "SFX/Sounds/aipunch"}) {
    const auto& samples =
        sounds.emplace_back(driver().engine().services().resources.find_sound(path)->synthesise());
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(glm::max(highest, -lowest), testing::AllOf(testing::Gt(0.5F), testing::Lt(0.95F)));
    // A sound that starts or stops away from zero jumps against the silence around it, which is
    // heard as a click.
    EXPECT_LT(glm::abs(samples.front()) + glm::abs(samples.back()), 0.001F);
  }
  EXPECT_NE(sounds.front(), sounds.back());
}

}  // namespace
}  // namespace gates
