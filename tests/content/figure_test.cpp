/*
 * Tests fighters by geometry: whether blows reach the other body, whether bones and worn parts
 * stay above the floor, and whether models keep to their limits. The fight tests run frames
 * through the `Sparring` fixture and measure the figures after each step, while others solve poses
 * or read meshes directly. The `Figures` suite runs for each number from 1 to 18, and each test
 * decides whether that number is a roster index or a level.
 */
#include "content/fight/figure.h"

#include "support/sparring.h"

namespace gates {
namespace {

// In the world: how far what strikes is from the other body's skin.
float miss_of(const Figure& attacker, Zone zone, const Figure& defender) {
  const Look& look = attacker.look();
  const vec3 tip = attacker.to_world() *
                   vec4(tip_of(look.style.move(zone).striker, look.build(), attacker.frames()), 1);
  float nearest = 1e9F;
  for (const vec4 ball : silhouette_of(defender.look().build(), defender.frames())) {
    const vec3 centre = defender.to_world() * vec4(vec3(ball), 1);
    // A ball holds its centre in xyz and its radius in w. The matrix moves only the centre, so the
    // radius is scaled by hand: at distance 1.2, with w 0.5 and size 2, the miss is 0.2. Inside a
    // ball it is negative.
    nearest = glm::min(nearest, glm::distance(tip, centre) - ball.w * defender.look().build().size);
  }
  return nearest;
}

class Figures : public Sparring, public testing::WithParamInterface<int> {
 protected:
  // Runs the frames, and gives the nearest that the blow came between the given two of them.
  float nearest_miss(const Object& attacker, Zone zone, const Object& defender, int from, int to) {
    float nearest = 1e9F;
    // Runs all 90 frames even after the window has passed, so the next blow starts that much
    // later, and the floor is checked throughout. Both ends of the window count.
    for (int frame = 0; frame < 90; ++frame, step()) {
      if (frame >= from && frame <= to) {
        nearest =
            glm::min(nearest, miss_of(*attacker.get<Figure>(), zone, *defender.get<Figure>()));
      }
      expect_above_the_floor();
    }
    return nearest;
  }

  // Returns void because the `ASSERT` macros need it. A failure leaves only this function, and the
  // caller's loop goes on.
  void expect_above_the_floor() {
    for (const Object* fighter : {&driver().player(), &driver().opponent()}) {
      const auto figure = fighter->get<Figure>();
      for (std::size_t bone = 0; const Rigid& frame : figure->frames()) {
        const float height = (figure->to_world() * vec4(frame.position, 1)).y;
        ASSERT_GT(height, 0.1F) << fighter->name() << ", bone " << bone << ", "
                                << fighter->get<Animator>()->state().name;
        ++bone;
      }
    }
  }
};

// The smallest, the largest, the nearest, the furthest and the deepest.
constexpr std::array levels{8, 13, 4, 1, 17};

TEST_P(Figures, EveryBlowOfThePlayersLands) {
  // The same four fighters whose parameters `one_shot_step` reverses. Their first press lands on
  // the belly, zone 3 - 0, where the others strike the head.
  const bool reversed = is_one_of(*fighter_at_roster_index(GetParam()), Fighter::Jitantak,
                                  Fighter::kumbhakarna, Fighter::Mahishasur, Fighter::Om);
  constexpr std::array zones{Zone::head, Zone::flank, Zone::chest, Zone::belly};
  for (const int level : levels) {
    spar(GetParam(), level);
    for (std::size_t press = 0; press < zones.size(); ++press) {
      // Two presses of attack 2, then two of attack 1, go through all four attacks. Four flips
      // bring the controller's alternation back to where it began, so each level starts alike.
      strike(press < 2 ? 2 : 1);
      const Zone zone = zones[reversed ? 3 - press : press];
      // The tolerance works both ways: a blow that ends more than 0.4 inside the body fails as
      // well as one that stops short.
      EXPECT_NEAR(nearest_miss(driver().player(), zone, driver().opponent(), 7, 11), 0, 0.4)
          << "level " << level << ", press " << press;
    }
  }
}

// Here the parameter is the level, and three roster indices stand in for the players: Ina,
// kumbhakarna and Akahime.
TEST_P(Figures, EveryBlowOfTheOpponentsLands) {
  for (const int roster_index : {2, 13, 18}) {
    spar(roster_index, GetParam());
    for (const auto& [at, zone] : {std::pair{0.1F, Zone::chest},
                                   {1.1F, Zone::flank},
                                   {2.1F, Zone::belly},
                                   {3.1F, Zone::head}}) {
      provoke(at);
      EXPECT_NEAR(nearest_miss(driver().opponent(), zone, driver().player(), 10, 13), 0, 0.4)
          << "roster index " << roster_index << " at " << at;
    }
  }
}

TEST_P(Figures, ItFallsAndGetsUpAboveTheFloor) {
  set_totals({0, 2, 0, 0});
  start_fight(GetParam(), 1);
  driver().set_health(0, 1);
  for (int frame = 0; frame < 170; ++frame, step()) {
    // Leaves 110 frames for the fall and 60 for what follows the tap.
    if (frame == 110) driver().tap("Againplay");
    expect_above_the_floor();
  }
}

TEST_P(Figures, WhatItWearsOnHeadAndBackStaysOutOfTheFloor) {
  const Look& look = look_of(*fighter_at_roster_index(GetParam()));
  const auto mesh = driver().engine().services().resources.find_mesh(model_path(look.fighter));
  const Clips clips(look.style);
  for (const float time : {0.6F, 0.8F, 2.0F}) {
    const auto bones = Puppet(look).bones(*mesh, clips.fall(time), mat4(1), 0);
    for (const Vertex& vertex : mesh->vertices) {
      const bool worn = vertex.bones[0] == head_bone || vertex.bones[0] == chest_bone;
      // Keeps only vertices that follow the head or chest bone alone, so that one bone's matrix
      // gives their full position.
      if (!worn || vertex.weights[1] > 0) continue;
      ASSERT_GT((bones[vertex.bones[0]] * vertex.position).y, -0.08F) << time;
    }
  }
}

TEST_P(Figures, ABlowToTheChestThrowsItWellBack) {
  const Look& look = look_of(*fighter_at_roster_index(GetParam()));
  const Clips clips(look.style);
  const Skeleton skeleton(look.build());
  const Frames guard = solve(skeleton, clips.idle(0));
  const Frames struck = solve(skeleton, clips.hit(Zone::chest, 0, 0.4F, 0.07F));
  // The head has to travel more than 1.8 towards negative z.
  EXPECT_GT(guard[head_bone].position.z - struck[head_bone].position.z, 1.8F);
}

TEST_P(Figures, ItsModelIsWholeAndWithinBudget) {
  const auto mesh = driver().engine().services().resources.find_mesh(
      model_path(*fighter_at_roster_index(GetParam())));
  ASSERT_TRUE(mesh);
  // Three indices make a triangle, so the surface and its first variant together must stay below
  // 38,700 indices.
  EXPECT_LT((mesh->surface.count + mesh->variants.front().count) / 3, 12'900);
  EXPECT_GT(mesh->shadow.count, 0);
  // Trails add their own bones after the body's, so a vertex may point past `bone_count`, but not
  // past the last link.
  const std::size_t bones = bone_count + mesh->trails.size() * Trail::links;
  for (const Vertex& vertex : mesh->vertices) {
    // Loose on purpose of scale, yet a zero normal still fails, being 1 away.
    ASSERT_NEAR(glm::length(vertex.normal), 1, 0.9);
    ASSERT_EQ(vertex.weights[0], 255);
    ASSERT_LT(vertex.bones[0], bones);
  }
}

// The end of `Range` is excluded, hence the + 1. Roster and ladder both have 18 places, so each
// number is valid as either.
INSTANTIATE_TEST_SUITE_P(EachFighter, Figures, testing::Range(1, fighter_count + 1));

// The error has to come from the constructor, before any frame is played.
TEST(Acting, AStateWithoutARoleFailsAsTheFigureIsMade) {
  const StateMachine machine{{}, {}, {{"Idle"}, {"Belly_Hit"}}, {}};
  Animator animator(machine);
  EXPECT_THROW(Figure(Fighter::Mitra, Side::player, animator), ScriptError);
}

// Feet are relative to the body, so its travel is added to get their place in the world. In each
// frame at least one must move less than 0.0001. The body slides for 150 frames, 4.95 in all, then
// rests for 50, after which both feet must be back near it.
TEST(Feet, OneOfThemStaysPlantedWhileTheBodySlides) {
  Footwork footwork;
  float body = 0;
  vec2 before{0};
  for (int frame = 0; frame < 200; ++frame) {
    const float distance = frame < 150 ? 0.033F : 0;
    footwork.advance(distance);
    body += distance;
    const Pose pose = footwork.applied({});
    const vec2 feet = body + vec2(pose.lead_leg.foot.z, pose.rear_leg.foot.z);
    const vec2 moved = glm::abs(feet - std::exchange(before, feet));
    ASSERT_LT(glm::min(moved.x, moved.y), 1e-4F) << frame;
  }
  EXPECT_LT(glm::distance(before, vec2(body)), 0.15F);
}

}  // namespace
}  // namespace gates
