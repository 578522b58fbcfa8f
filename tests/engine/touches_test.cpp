/*
 * Checks how fingers and keys reach buttons. The fixture lays out two buttons whose press, release
 * and click write to the trace, plus a cover that can block them. Tests hand a batch of events to
 * after, which runs one frame and returns what the buttons reported.
 */
#include "support/bare_engine.h"

namespace gates {
namespace {

using testing::ElementsAre;

// The centres of the two buttons, which are 100 wide and start at x = 0 and x = 200.
constexpr vec2 on_a{50, 50};
constexpr vec2 on_b{250, 50};

class Fingers : public BareEngine {
 protected:
  Fingers() {
    open([&](Scene& scene) {
      a = add_button(scene, 0, "a ");
      add_button(scene, 200, "b ");
      a->key = 'j';
      // Added last, so it lies over both buttons; it lets touches through until blocks_touches is
      // set.
      cover = scene.attach<Widget>("cover", Layout{});
    });
  }

  Button& add_button(Scene& scene, float x, const std::string& name) {
    Object& object =
        scene.attach<Widget>(name, Layout{vec2(0), vec2(0), vec2(0), {x, 0}, vec2(100)}).object();
    Probe& probe = tracer(object, {"press", "release", "click"}, name);
    auto& button = object.add<Button>();
    button.on_press = {probe, "press"};
    button.on_release = {probe, "release"};
    button.on_click = {probe, "click"};
    return button;
  }

  // Empties the trace as it returns it, so each call reports just what happened since the one
  // before.
  std::vector<std::string> after(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) engine.queue(event);
    step();
    return std::exchange(trace, {});
  }

  Ref<Button> a;
  Ref<Widget> cover;
};

TEST_F(Fingers, EachButtonStaysBoundToItsOwnFinger) {
  EXPECT_THAT(after({FingerDown{1, on_a}, FingerDown{2, on_b}}), ElementsAre("a press", "b press"));
  // Finger 1 lifts over b but belongs to a: a is released without a click, since the finger left
  // it, and b stays held.
  EXPECT_THAT(after({FingerUp{1, on_b}}), ElementsAre("a release"));
  EXPECT_THAT(after({FingerUp{2, on_b}}), ElementsAre("b release", "b click"));
}

TEST_F(Fingers, AKeyIsOneMoreFingerAndTheLastOneReleases) {
  // The key and the finger each press a, but a is released once, when the last of them lifts. No
  // button has the key x.
  EXPECT_THAT(after({KeyDown{'j'}, KeyDown{'x'}, FingerDown{1, on_a}}),
              ElementsAre("a press", "a press"));
  EXPECT_THAT(after({FingerUp{1, on_b}}), ElementsAre());
  EXPECT_THAT(after({KeyUp{'j'}}), ElementsAre("a release"));
}

TEST_F(Fingers, AHeldButtonNeverSticks) {
  // Each mishap ends the hold while the finger is still down. The release must come exactly once,
  // so lifting the finger later reports nothing. Reloading comes last because it replaces the
  // scene.
  const std::vector<std::function<void()>> mishaps{
      [&] { a->enabled = false; }, [&] { a->object().set_active(false); },
      [&] { engine.queue(FocusLost{}); }, [&] { engine.services().scenes.load("test"); }};
  for (const auto& mishap : mishaps) {
    a->enabled = true;
    a->object().set_active(true);
    after({FingerDown{1, on_a}});
    mishap();
    EXPECT_THAT(after({}), ElementsAre("a release"));
    EXPECT_THAT(after({FingerUp{1, on_a}}), ElementsAre());
  }
}

TEST_F(Fingers, DisabledAndCoveredButtonsAreOutOfReach) {
  a->enabled = false;
  EXPECT_EQ(reachable_buttons(engine.scene()).size(), 1);
  EXPECT_THAT(after({FingerDown{1, on_a}, FingerUp{1, on_a}}), ElementsAre());
  a->enabled = true;
  cover->blocks_touches = true;
  EXPECT_TRUE(reachable_buttons(engine.scene()).empty());
  // The cover also cuts off a's key, not just touches.
  EXPECT_THAT(after({FingerDown{1, on_b}, FingerUp{1, on_b}, KeyDown{'j'}}), ElementsAre());
}

}  // namespace
}  // namespace gates
