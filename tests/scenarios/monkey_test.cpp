#include <climits>
#include <random>
#include <set>

#include "match/progress_store.h"
#include "support/game.h"

namespace gates {
namespace {

// For a long run: MONKEY_FRAMES=1000000 MONKEY_SEED=7 gates_tests --gtest_filter='*Monkey*'
std::uint32_t setting(const char* name, std::uint32_t usual) {
  const char* value = std::getenv(name);
  return value != nullptr ? static_cast<std::uint32_t>(std::stoul(value)) : usual;
}

// Its parameter is whether it starts from a rich save.
class Monkey : public Game, public testing::WithParamInterface<bool> {
 protected:
  bool one_in(std::uint32_t many) { return dice() % many == 0; }

  // Mostly a button, so that it gets somewhere.
  vec2 somewhere() {
    const auto reachable = reachable_buttons(driver().scene());
    if (reachable.empty() || one_in(3)) return vec2{dice() % 1300, dice() % 740} - 10.0F;
    const Button& button = *reachable[dice() % reachable.size()];
    // Left to chance, it would never stay in one fight for long enough to end it.
    return button.handler_name() == "gotopause" && !one_in(40) ? vec2(0) : centre_of(button);
  }

  void fidget() {
    Engine& engine = driver().engine();
    for (std::int64_t finger = 1; finger <= 3; ++finger) {
      if (!one_in(16)) continue;
      auto& point = fingers[static_cast<std::size_t>(finger) - 1];
      if (point) {
        engine.queue(FingerUp{finger, one_in(8) ? somewhere() : *point});
        point.reset();
      } else {
        point = somewhere();
        engine.queue(FingerDown{finger, *point});
      }
    }
    const char key = std::string_view("jk ")[dice() % 3];
    if (one_in(30)) engine.queue(one_in(3) ? InputEvent(KeyDown{key}) : KeyUp{key});
    if (one_in(driver().in_fight() ? 2500 : 300)) driver().back();
    if (one_in(1000)) engine.queue(FocusLost{});
    if (driver().in_fight() && one_in(700)) {
      driver().set_health(one_in(2) ? 0.12F : 0.5F, one_in(2) ? 0.12F : 0.5F);
    }
    if (one_in(200)) engine.snapshot();
  }

  void check() {
    for (const int total : totals()) ASSERT_GE(total, 0);
    if (driver().in_fight()) {
      ASSERT_TRUE(
          storingvalue::is_unlocked(identify(driver().player().name(), Side::player).value()));
    }
  }

  // From wherever it is, the back key and the menu button lead to the title.
  void find_the_way_out() {
    driver().engine().queue(FocusLost{});
    const auto offers = [&](const char* handler) {
      return std::ranges::count(buttons(), handler) > 0;
    };
    for (int attempt = 0; attempt < 80; ++attempt) {
      step(5);
      if (offers("gotoStartmenu")) return;
      if (offers("gotomenu")) {
        driver().tap("gotomenu");
      } else {
        driver().back();
      }
      step(2);
    }
    FAIL() << "stuck in " << scene_name();
  }

  std::mt19937 dice{setting("MONKEY_SEED", 1) * 2 + (GetParam() ? 1 : 0)};
  std::array<std::optional<vec2>, 3> fingers;
};

TEST_P(Monkey, BreaksNothing) {
  std::set<std::string> scenes;
  for (std::uint32_t frame = 0; frame < setting("MONKEY_FRAMES", 60'000); ++frame) {
    if (frame % 5000 == 0) {
      ASSERT_NO_FATAL_FAILURE(find_the_way_out());
      if (GetParam()) {
        press("gotoStartmenu");  // away from the reset button
        set_totals({one_in(2) ? INT_MAX : 200'000, 5, one_in(2) ? INT_MAX : 0, 1});
        prefs().set_int("levelunlockednum", 17);
      }
    }
    fidget();
    step();
    scenes.insert(scene_name());
    ASSERT_NO_FATAL_FAILURE(check()) << "in frame " << frame;
  }
  EXPECT_EQ(scenes.size(), 14);
}

INSTANTIATE_TEST_SUITE_P(PoorAndRich, Monkey, testing::Bool());

}  // namespace
}  // namespace gates
