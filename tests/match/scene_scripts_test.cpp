/*
 * Runs small scene scripts in a bare engine, without a match, and checks them by stepping frames.
 * Each test attaches its script while the scene is being opened and keeps a reference to it where
 * it needs one. The cases cover camera shakes, effects that remove themselves, a widget sized from
 * the window, and a mesh that drifts.
 */
#include "match/scene_scripts.h"

#include "engine/model.h"
#include "match/camera_shake.h"
#include "support/bare_engine.h"

namespace gates {
namespace {

using SceneScripts = BareEngine;

TEST_F(SceneScripts, EachShakeLastsItsNumberOfFrames) {
  Ref<CameraShake1> shaker;
  open([&](Scene& scene) { shaker = scene.attach<CameraShake1>("camera"); });
  for (const auto& [handler, frames] : {std::pair{"Shake1", 7}, {"Shake2", 8}, {"Shake3", 6}}) {
    // Taken anew for every shake, as the camera may end up to 0.11 away from where it began.
    const vec3 origin = shaker->object().position();
    Binding(*shaker, handler)();
    step(frames - 1);
    EXPECT_GT(shaker->shake_intensity, 0) << handler;
    EXPECT_NE(shaker->object().position(), origin);
    step();
    EXPECT_LE(shaker->shake_intensity, 0) << handler;
    EXPECT_LT(glm::distance(shaker->object().position(), origin), 0.11F);
  }
}

TEST_F(SceneScripts, TheCameraShakesAboutWhereItWasAndIsLeftThere) {
  Ref<CameraShake> shaker;
  open([&](Scene& scene) { shaker = scene.attach<CameraShake>("camera"); });
  // A reference to the live position, so the jolted place has to be copied below.
  vec3& position = shaker->object().local_position = vec3(5);
  step();
  // So short a shake is used up by the next frame, giving a single jolt.
  shaker->shake = 0.005F;
  step();
  const vec3 jolted = position;
  EXPECT_THAT(glm::distance(jolted, vec3(5)), testing::AllOf(testing::Gt(0), testing::Le(0.7F)));
  step(3);
  EXPECT_EQ(position, jolted);
  EXPECT_EQ(shaker->shake, 0);
}

TEST_F(SceneScripts, EffectsRemoveThemselves) {
  open([](Scene& scene) {
    scene.attach<DestoryHIt>("brief");
    scene.attach<destroyeffect>("longer");
  });
  // The steps add up across the loop: brief is gone after frame 6, longer is still there after 11
  // and gone after 12.
  for (const char* name : {"brief", "longer"}) {
    step(5);
    EXPECT_TRUE(engine.scene().find(name));
    step();
    EXPECT_FALSE(engine.scene().find(name));
  }
}

TEST_F(SceneScripts, AWidgetKeepsItsFractionOfTheScreenUnlessTheDivisorIsZero) {
  Ref<Widget> widget;
  engine.services().device.window_size = {1920, 1080};
  open([&](Scene& scene) {
    widget = scene.attach<Widget>("box", Layout{vec2(0), vec2(0), vec2(0), vec2(0), vec2(10)});
    widget->object().add<positionresetacoinpont>().widthdevide = 4;
  });
  // The width is 1920 / 4 = 480, while the height, given no divisor here, still comes from the
  // layout's 10.
  EXPECT_EQ(widget->rect().size, vec2(480, 15));
}

TEST_F(SceneScripts, DriftLiftsOnlyItsOwnCopyOfAMesh) {
  engine.services().resources.add_mesh("dot", [] {
    Mesh mesh;
    mesh.vertices.emplace_back();
    return mesh;
  });
  Ref<Model> drifting;
  open([&](Scene& scene) {
    drifting = scene.attach<NewBehaviourScript>("drift").object().add<Model>("dot", Shading::haze);
  });
  step(119);
  EXPECT_NEAR(drifting->mesh()->bounds.high.y, 2, 1e-4);
  // Resources hand the mesh out by name, so moving the shared one would lift other models that use
  // it.
  EXPECT_EQ(engine.services().resources.find_mesh("dot")->vertices.front().position.y, 0);
}

}  // namespace
}  // namespace gates
