/*
 * Drives an Animator through a small state machine and checks in which frame it changes state,
 * which events it sends and which requests it remembers. The fixture owns the machine and attaches
 * the animator to an object whose tracer writes the events "press" and "release" to the trace.
 * Tests raise requests with pulse and then count frames of a sixtieth of a second.
 */
#include "engine/animator.h"

#include "support/bare_engine.h"

namespace gates {
namespace {

using testing::ElementsAre;

class Animators : public BareEngine {
 protected:
  Animators() {
    open([&](Scene& scene) {
      animator = scene.create().add<Animator>(machine);
      tracer(animator->object(), {"press", "release"});
    });
  }

  // The request is up for a single frame, so a state entered later on its account shows that the
  // animator remembered it.
  void pulse(std::string_view request) {
    animator->set_bool(request, true);
    step();
    animator->set_bool(request, false);
  }

  // A transition's source may be a state's name or its tag: "move" covers both Left and Right. No
  // handler exists for "unheard", which must not disturb the events around it.
  const StateMachine machine{
      .parameters = {"mode"},
      .requests = {"left", "right"},
      .states = {{"rest"},
                 {"Left", "move", {{"press"}, {"release", 0.05F}, {"unheard"}}},
                 {"Right", "move"},
                 {"numb", "", {}, true}},
      .transitions = {{{"rest"}, "numb", {when::equals("mode", 2), when::away_for("move", 0.5F)}},
                      {{"numb"}, "rest", {when::quiet_for("mode", 0.05F)}},
                      {{"rest"}, "Left", {when::requested("left")}, 0, 0.05F},
                      {{"rest"}, "Right", {when::requested("right")}},
                      {{"move"}, "rest", {}, 0.1F}}};
  Ref<Animator> animator;
};

TEST_F(Animators, AStateShowsAtOnceFadesInSendsItsEventsAndLeavesOnTime) {
  pulse("left");
  EXPECT_TRUE(animator->in("Left") && animator->tagged("move"));
  EXPECT_FALSE(animator->in("left") || animator->in("move"));
  EXPECT_FLOAT_EQ(animator->layers().back().weight(), 0.25F);
  EXPECT_THAT(trace, ElementsAre("press"));
  // Left is entered in the pulse's frame and lasts 0.1 seconds, six frames, so five more steps are
  // still inside it and the next one leaves.
  step(5);
  EXPECT_EQ(animator->layers().size(), 1);
  EXPECT_THAT(trace, ElementsAre("press", "release"));
  step();
  EXPECT_TRUE(animator->in("rest"));
}

TEST_F(Animators, OnlyTheLatestRequestIsRememberedAndOnlyOnce) {
  // The first pulse enters Left; the other two arrive while it plays. "right" replaces the second
  // "left", so Right follows after rest and nothing follows Right.
  for (const auto* request : {"left", "left", "right"}) pulse(request);
  step(4);
  EXPECT_TRUE(animator->in("rest"));
  step();
  EXPECT_TRUE(animator->in("Right"));
  step(10);
  EXPECT_TRUE(animator->in("rest"));
}

TEST_F(Animators, TimedConditionsHoldAndAStateCanDropRequests) {
  pulse("right");
  animator->set_int("mode", 2);
  // Right is entered in frame 1 and left in frame 7. Half a second away from "move" is 30 frames
  // more, so numb comes in frame 37, one after these 35.
  step(35);
  EXPECT_TRUE(animator->in("rest"));
  step();
  EXPECT_TRUE(animator->in("numb"));
  pulse("left");
  animator->set_int("mode", 0);
  step(2);
  EXPECT_TRUE(animator->in("numb"));
  // Had numb kept the "left" request, the animator would be in Left by now.
  step(3);
  EXPECT_TRUE(animator->in("rest"));
  EXPECT_THROW(animator->set_bool("Mode", true), ScriptError);
}

TEST(Machines, AMisspeltNameFailsAsTheAnimatorIsMade) {
  // Each case has one name the machine cannot resolve. "mode" does exist, but as a parameter, so
  // it fails as a request.
  const std::vector<StateMachine::Transition> cases{
      {{"rust"}, "rest"},
      {{"rest"}, "rust"},
      {{"rest"}, "rest", {when::set("mood")}},
      {{"rest"}, "rest", {when::requested("mode")}},
      {{"rest"}, "rest", {when::away_for("rust", 1)}},
      {{"rest"}, "rest", {when::seen_after("rest", "rust")}}};
  for (const auto& transition : cases) {
    const StateMachine machine{{"mode"}, {}, {{"rest"}}, {transition}};
    EXPECT_THROW(Animator{machine}, ScriptError);
  }
}

}  // namespace
}  // namespace gates
