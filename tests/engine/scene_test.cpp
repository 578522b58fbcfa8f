/*
 * Checks how scenes run: the order of phases in a frame, showing and destroying objects, errors,
 * parents, background loading and routines. Tests open a scene with probes whose steps write to a
 * shared trace, advance whole frames and compare the trace. Opening already runs the first frame,
 * so later counts start from the second. Frames last a sixtieth of a second, and time_scale
 * stretches or stops the time that physics and delays go by.
 */
#include "support/bare_engine.h"

namespace gates {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Scenes = BareEngine;

// The line is taken by value because the routine outlives the call that starts it; the trace is a
// reference and must outlive the routine.
Routine note_after(float wait, std::vector<std::string>& trace, std::string line) {
  co_await seconds(wait);
  trace.push_back(line);
}

TEST_F(Scenes, AFrameRunsItsPhasesInOrder) {
  open([&](Scene& scene) {
    Probe& first = tracer(scene.create(), {"create", "enable", "physics", "frame", "gui"});
    first.steps["start"] = [&, &probe = first] { probe.start(note_after(0, trace, "routine")); };
    tracer(scene.create(), {"enable", "start", "frame"}, "second ");
  });
  // The start steps finish before the first frame step. "routine" is missing because even a wait
  // of 0 lasts until the next frame, where it ends between frame and gui.
  EXPECT_THAT(trace, ElementsAre("create", "enable", "second enable", "second start", "frame",
                                 "second frame", "gui"));
  trace.clear();
  step();
  EXPECT_THAT(trace, ElementsAre("physics", "frame", "second frame", "routine", "gui"));
}

TEST_F(Scenes, PhysicsRunsFiftyTimesASecondOfScaledTime) {
  open([&](Scene& scene) { tracer(scene.create(), {"physics"}); });
  // With the frame run by open this makes 60, one second.
  step(59);
  EXPECT_EQ(trace.size(), 50);
  clock().time_scale = 0;
  step(60);
  EXPECT_EQ(trace.size(), 50);
}

TEST_F(Scenes, AHiddenObjectIsNeitherFoundNorRunUntilItIsShown) {
  Ref<Object> parent;
  open([&](Scene& scene) {
    parent = scene.create();
    parent->set_active(false);
    Object& child = parent->child("child");
    child.set_tag("tag");
    tracer(child, {"create", "enable", "start"});
  });
  EXPECT_FALSE(engine.scene().find("child") || engine.scene().find_tagged("tag"));
  EXPECT_TRUE(trace.empty());

  // Create runs once, at the first showing, and enable at both. Start waits for the next frame and
  // so runs once, after the toggling.
  for (const bool active : {true, false, true}) parent->set_active(active);
  step();
  EXPECT_TRUE(engine.scene().find("child") && engine.scene().find_tagged("tag"));
  EXPECT_THAT(trace, ElementsAre("create", "enable", "enable", "start"));
}

TEST_F(Scenes, DestructionGoesByScaledTimeAndTakesChildrenAndRoutinesWithIt) {
  Ref<Probe> child;
  open([&](Scene& scene) { child = scene.create("parent").child("child").add<Probe>(); });
  child->start(note_after(1, trace, "too late"));
  // The earliest of several delays counts: 0.1 seconds is six frames. Five pass here, the 30 with
  // time stopped add nothing, and one more destroys the object.
  for (const float delay : {0.5F, 0.1F, 0.3F}) {
    engine.scene().destroy(*engine.scene().find("parent"), delay);
  }
  step(5);
  clock().time_scale = 0;
  step(30);
  EXPECT_TRUE(child);
  clock().time_scale = 1;
  step();
  EXPECT_FALSE(child || engine.scene().find("child"));
  // Long enough for the one-second routine to have written its line, had it survived its probe.
  step(100);
  EXPECT_TRUE(trace.empty());
}

TEST_F(Scenes, AMissingReferenceEndsItsStepIsLoggedOnceAndStopsNothingElse) {
  open([&](Scene& scene) {
    scene.attach<Probe>("broken").steps["frame"] = [&] {
      scene.find("nothing")->set_active(false);
      trace.emplace_back("unreachable");
    };
    tracer(scene.create(), {"frame"});
  });
  step(2);
  EXPECT_THAT(trace, ElementsAre("frame", "frame", "frame"));
  // The step failed in all three frames but is logged once.
  EXPECT_EQ(errors.str(), "error: test, broken, frame: missing reference\n");
}

TEST_F(Scenes, UnknownNamesAreErrorsAndTheGameGoesOn) {
  open([](Scene& scene) { Binding(scene.attach<Probe>("probe"), "clack")(); });
  engine.services().scenes.load("nowhere");
  EXPECT_EQ(engine.services().resources.find_template("nothing"), nullptr);
  EXPECT_EQ(engine.services().resources.find_mesh("no.mesh"), nullptr);
  step();
  EXPECT_EQ(engine.scene().name(), "test");
  for (const char* name : {"clack", "nowhere", "nothing", "no.mesh"}) {
    EXPECT_THAT(errors.str(), HasSubstr(name));
  }
}

TEST_F(Scenes, ANewParentLeavesAnObjectWhereItIs) {
  Object& parent = engine.scene().create();
  parent.set_world({{1, 2, 3}, rotation_of({0, 90, 0})});
  Object& child = engine.scene().create();
  child.local_position = {4, 2, 3};
  child.set_parent(parent);
  // The child lies 3 along x from its parent. The parent's quarter turn about y carries its own z
  // axis onto x, so in its terms the child is at z = 3.
  EXPECT_LT(glm::distance(child.local_position, {0, 0, 3}), 1e-5F);
  parent.local_position.y += 1;
  EXPECT_LT(glm::distance(child.position(), {4, 3, 3}), 1e-5F);
}

TEST(SceneLoading, InTheBackgroundItPreparesOneThingInEachFrameFirst) {
  struct SlowHost : Host {
    bool prepare(const Sprite& /*sprite*/) override { return true; }
  } host;
  Log log;
  Engine engine(host, log, 1);
  const Sprite sprite;
  engine.services().scenes.define({"next", [](Scene& /*scene*/) {}, {&sprite, &sprite}});
  engine.services().scenes.load_in_background("next");
  // Each of the two listed sprites takes a frame of its own, and the scene opens in the third.
  for (const char* expected : {"", "", "next"}) {
    engine.step();
    EXPECT_EQ(engine.scene().name(), expected);
  }
}

using Routines = BareEngine;

TEST_F(Routines, AWaitIsTheSameNumberOfFramesHoursIntoARun) {
  auto& probe = engine.scene().attach<Probe>("probe");
  // At ten hours, 36000 seconds, neighbouring floats are 1/256 second apart, about a quarter of a
  // frame, so waits reckoned in float seconds could come out a frame off.
  for (int frame = 0; frame < 10 * 60 * 60 * 60; ++frame) clock().begin_frame();
  clock().restart_physics();  // or the engine would catch up on ten hours of steps
  // Waits round up to whole frames and last at least one: 0.13 seconds is 7.8 frames and takes 8.
  for (const auto& [wait, frames] :
       {std::pair{0.1F, 6}, {0.05F, 3}, {0.13F, 8}, {1.5F, 90}, {0.0001F, 1}, {0.0F, 1}}) {
    trace.clear();
    probe.start(note_after(wait, trace, "over"));
    step(frames - 1);
    EXPECT_TRUE(trace.empty()) << wait;
    step();
    EXPECT_EQ(trace.size(), 1) << wait;
  }
}

TEST_F(Routines, TheOldestGoesFirstAndOnlyAWaitOfZeroEndsInAPause) {
  auto& probe = engine.scene().attach<Probe>("probe");
  // Both short waits come to one frame and end together, so their order shows which was started
  // first.
  probe.start(note_after(0.016F, trace, "older"));
  probe.start(note_after(0.001F, trace, "younger"));
  probe.start(note_after(0, trace, "zero"));
  clock().time_scale = 0;
  step(5);
  clock().time_scale = 1;
  step();
  EXPECT_THAT(trace, ElementsAre("zero", "older", "younger"));
}

Routine fail_after_a_frame() {
  // Puts the error in a later frame, when the routine is resumed, instead of inside start.
  co_await seconds(0);
  Ref<Object>()->set_active(true);
}

TEST_F(Routines, AnErrorEndsOnlyTheRoutineThatMetIt) {
  auto& probe = engine.scene().attach<Probe>("probe");
  probe.start(fail_after_a_frame());
  probe.start(note_after(0, trace, "next"));
  step(3);
  EXPECT_THAT(trace, ElementsAre("next"));
  EXPECT_EQ(log.error_count(), 1);
}

}  // namespace
}  // namespace gates
