/*
 * Models the bare figure from eggs, rods and blocks whose sizes follow the build, and adds skin
 * and markings to the kit. anatomy_of shapes each limb in its bone's own frame, moves it into the
 * bind pose and returns the pieces that garments are grown from. Its torsos are already mirrored,
 * but arm, leg and foot are the left ones only, so a caller mirrors them after joining or cutting.
 * body also stores the skin in the kit, which muscle_lines reads, so body has to come first. The
 * other functions add or paint parts separately.
 */
#include "content/costumes/body.h"

#include "content/drawing/curve.h"

namespace gates {
namespace {

// In the hips' frame.
Shape trunk(const Build& build) {
  const float wide = build.shoulders;
  const float deep = build.chest;
  const float hips = build.hips;
  const float neck = build.neck;
  // Off-centre masses are given for the left side only, since anatomy_of mirrors the finished
  // torso.
  std::vector<Shape> masses{
      egg({0, 1.52, 0}, {0.76F * wide, 0.8, 0.55F * deep}),
      egg({0, 0.7, 0.02}, {0.52F * build.waist, 0.8, 0.42F * build.waist}),
      egg({0, -0.04, -0.02}, {0.62F * hips, 0.5, 0.44F * hips}),
      egg({0.29F * hips, -0.2, -0.18F * hips}, {0.36F * hips, 0.42, 0.37F * hips}),
      egg({0.5F * wide, 1.5, -0.14F * deep}, {0.3F * wide, 0.58, 0.36F * deep}, {0, 0, -20}),
      rod({0.05, 2.28F + 0.16F * (neck - 1), -0.16, 0.23F * neck},
          {0.78F * wide, 2.06, -0.08, 0.18F * build.arms})};
  // The egg is at least 0.5 deep however small the belly, against 0.42 for a waist of 1, so the
  // outline changes as soon as the belly is above zero. At 1 its front reaches z = 1.34.
  if (build.belly > 0) {
    masses.push_back(egg({0, 0.66, 0.36F * build.belly},
                         vec3(0.55, 0.62, 0.5) + vec3(0.55, 0.3, 0.48) * build.belly));
  }
  // The neck joins with a narrower blend than the masses have among themselves, which keeps it
  // from melting into the shoulders.
  return blend(0.12F, {blend(0.22F, masses),
                       rod({0, 2.2, -0.08, 0.27F * neck}, {0, 2.85, 0, 0.245F * neck})});
}

Shape breast(const Build& build) {
  if (build.bust > 0) {
    const vec4 side{0.23, 1.54, 0.35F * build.chest, 0.3F * build.bust};
    // Multiplying by (0, 1, 1, 1) moves the point to the middle and keeps its height, depth and
    // radius, so the rod runs from the centre line out to the side and meets its mirror image.
    return rod(side * vec4(0, 1, 1, 1), side);
  }
  const float wide = build.shoulders;
  return block({0.36F * wide, 1.7, 0.36F * build.chest},
               {0.37F * wide, 0.31, 0.22F * build.chest + 0.02F * build.muscle}, 0.21F,
               {-14, 14, 8});
}

Shape stomach(const Build& build) {
  std::vector<Shape> pads;
  for (int row = 0; row < 3; ++row) {
    // The surface that the pads follow slides from the chest's depth towards the waist's, 0.3 of
    // the way at the top pad and fully at the lowest.
    const float front = glm::mix(0.53F * build.chest, 0.47F * build.waist, spread(row, 3, 0.3F, 1));
    // Setting the centre back by 0.15, the pad's own half depth, puts its front exactly on that
    // surface when muscle is 0. A muscle of 1 brings it 0.04 further out.
    pads.push_back(egg({0.15, spread(row, 3, 1.16F, 0.56F), front - 0.15F + 0.04F * build.muscle},
                       {0.17, 0.17, 0.15}));
  }
  return blend(0.02F, pads);
}

Shape arm(const Skeleton& skeleton, const Frames& bind) {
  const float thick = skeleton.build.arms;
  // Muscle swells the eggs but not the rods inside them: the factor is 0.82 at 0 and 1 at 1.
  const float bulge = thick * (0.82F + 0.18F * skeleton.build.muscle);
  const float upper = skeleton.upper_arm;
  const float lower = skeleton.forearm;
  const float wrist = 0.15F * skeleton.build.hands;
  // More muscle means less blending and so sharper borders, from 0.16 down to 0.07. The saturate
  // keeps the softness from falling further for a muscle above 1.
  const float softness = 0.16F - 0.09F * saturate(skeleton.build.muscle);
  const Shape upper_arm = blend(
      softness,
      {rod({0, -0.1, 0, 0.26F * thick}, {0, -upper, 0, 0.195F * thick}),
       egg({0.04, -0.16, 0}, {0.36F * bulge, 0.47F * glm::sqrt(thick), 0.38F * bulge}),
       egg({0, -0.58F * upper, 0.11F * thick}, {0.24F * bulge, 0.31F * upper, 0.26F * bulge}),
       egg({0.02, -0.5F * upper, -0.11F * thick}, {0.25F * bulge, 0.34F * upper, 0.25F * bulge})});
  const Shape forearm = blend(
      0.12F, {rod({0, 0, 0, 0.19F * thick}, {0, -lower, 0, wrist * 0.9F}),
              egg({0.01, -0.32F * lower, 0}, {0.245F * bulge, 0.37F * lower, 0.27F * bulge})});
  // Each half is built hanging from its own joint at the origin, and meets the other only once
  // both are in the bind pose.
  return blend(0.06F, {upper_arm.in(bind[left_arm]), forearm.in(bind[left_forearm])});
}

Shape leg(const Skeleton& skeleton, const Frames& bind) {
  const float thick = skeleton.build.legs;
  const float upper = skeleton.thigh;
  const float lower = skeleton.shin;
  // The ball at the lower end, set forwards, forms the knee. The shin's egg is set backwards for
  // the calf.
  const Shape thigh =
      blend(0.12F, {rod({0, -0.1, 0, 0.38F * thick}, {0, -upper, 0, 0.23F * thick}),
                    egg({0.03, -0.44F * upper, 0.07}, {0.4F * thick, 0.47F * upper, 0.43F * thick}),
                    ball({0, -upper, 0.1F * thick}, 0.17F * thick)});
  const Shape shin = blend(0.12F, {rod({0, 0, 0, 0.225F * thick}, {0, -lower, 0, 0.14F * thick}),
                                   egg({0, -0.32F * lower, -0.09F * thick},
                                       {0.27F * thick, 0.29F * lower, 0.29F * thick})});
  return blend(0.07F, {thigh.in(bind[left_thigh]), shin.in(bind[left_shin])});
}

Shape foot(const Build& build) {
  // The height is left unscaled, so the sole stays at the same level for every build. Legs of 1.44
  // make the foot 1.44 times as wide but only 1.2 times as long.
  return blend(0.12F, {rod({0, 0.05, 0, 0.14}, {0, -0.21, -0.08, 0.17}),
                       rod({0, -0.1, 0.06, 0.16}, {-0.02, -0.26, 0.55, 0.12}),
                       block({0, -0.28, 0.6}, {0.2, 0.095, 0.27}, 0.09F, {0, 8, 0})})
      .scaled({build.legs, 1, glm::sqrt(build.legs)});
}

// A finger from its knuckle, bent by `curl` degrees at each joint. The palm faces -x.
Shape finger(vec3 knuckle, float length, vec3 curl, float splay, float tip) {
  std::vector<Shape> bones;
  vec4 from{knuckle, 0.062F};
  float angle = 0;
  for (int joint = 0; joint < 3; ++joint) {
    // The bends add up along the finger. A fist's 80, 95 and 70 degrees give directions of 80, 175
    // and 245: towards the palm side, back up, then in again.
    angle += glm::radians(curl[joint]);
    const vec3 along{-glm::sin(angle), -glm::cos(angle), splay};
    const vec4 to{vec3(from) + along * length * (joint == 0 ? 0.42F : 0.3F),
                  joint == 2 ? tip : 0.056F};
    bones.push_back(rod(from, to));
    // The next bone starts from the end and radius of this one, so the joints have no step.
    from = to;
  }
  return blend(0, bones);
}

Shape hand(Hands shape) {
  const bool fist = shape == Hands::fists;
  const bool claws = shape == Hands::claws;
  const vec3 curl = fist ? vec3(80, 95, 70) : (claws ? vec3(5, 45, 40) : vec3(4, 8, 8));
  const float tip = claws ? 0.02F : 0.046F;
  std::vector<Shape> fingers;
  for (int index = 0; index < 4; ++index) {
    const float across = spread(index, 4, -1, 1);
    // Fingers sit at -1, -1/3, 1/3 and 1 across the palm. The length peaks at 0.25, so the third
    // is the longest: 0.434 on an open hand, against about 0.353 for the first.
    const float length = (claws ? 0.54F : 0.44F) - 0.07F * glm::abs(across - 0.25F);
    fingers.push_back(finger({0.02, -0.41F + 0.025F * across * across, 0.148F * across}, length,
                             curl, across * (claws ? 0.3F : 0.02F), tip));
  }
  const Shape thumb =
      fist ? strand({{-0.03, -0.14, 0.12, 0.09},
                     {-0.15, -0.27, 0.21, 0.07},
                     {-0.25, -0.36, 0.07, 0.055}})
           : strand(
                 {{-0.03, -0.12, 0.1, 0.09}, {-0.08, -0.25, 0.25, 0.065}, {-0.1, -0.43, 0.3, tip}});
  const Shape palm = blend(0.08F, {rod({0, 0.08, 0, 0.125}, {0, -0.12, 0, 0.115}),
                                   block({0, -0.26, 0}, {0.085, 0.19, 0.195}, 0.08F)});
  // The fingers are blended among themselves by almost nothing, so they stay separate, before the
  // wider blend joins them to the palm.
  return blend(0.04F, {palm, blend(0.008F, fingers), thumb});
}

}  // namespace

Anatomy anatomy_of(const Skeleton& skeleton) {
  const Build& build = skeleton.build;
  const Frames bind = skeleton.bind_pose();
  const Shape core = trunk(build);
  // The smooth torso is the one garments are grown from, and the other is the bare skin. With a
  // bust they are the same shape.
  Shape smooth = blend(0.16F, {core, breast(build)});
  Shape torso = smooth;
  if (build.bust == 0) {
    torso = blend(0.05F, {core, breast(build)});
    // muscle_lines uses the same limit of 0.5, so the inked stomach lines appear just where these
    // pads do. Change both together.
    if (build.belly < 0.5F) {
      torso = blend(0.05F, {torso, stomach(build)});
      // For the smooth torso the pads are shrunk and widely blended, so cloth follows the stomach
      // without showing each muscle.
      smooth = blend(0.2F, {smooth, stomach(build).grown(-0.05F)});
    }
  }
  return {torso.mirrored().in(bind[hips_bone]), smooth.mirrored().in(bind[hips_bone]),
          arm(skeleton, bind), leg(skeleton, bind), foot(build).in(bind[left_foot])};
}

Part body(Kit& kit, const Material& skin) {
  kit.skin = skin;
  const Anatomy& flesh = kit.anatomy;
  // Leg and foot are joined first with their own blend, and mirroring comes last because the limbs
  // exist only on the left.
  const Shape legs = blend(0.08F, {flesh.leg, flesh.foot});
  return kit.add(blend(0.1F, {flesh.torso, flesh.arm, legs}).mirrored(), skin, Rig::flesh, 1.2F);
}

Part hands(Kit& kit, Hands shape, const Material& material) {
  const Part part = kit.add(kit.on(left_hand, hand(shape)).mirrored(), material, Rig::flesh, 1.6F);
  kit[part].ink = 0.75F;
  return part;
}

void muscle_lines(Kit& kit, Part flesh) {
  const float wide = kit.build.shoulders;
  // The third number of each point is the line's thickness, which swells and tapers along a
  // stroke. Widths follow the shoulders so that the lines stay on the chest.
  Drawing lines = together({stroke({{0.02, 1.52, 0.004},
                                    {0.14F * wide, 1.41, 0.018},
                                    {0.45F * wide, 1.42, 0.02},
                                    {0.7F * wide, 1.6, 0.003}}),
                            stroke({{0, 1.98, 0.002}, {0, 1.52, 0.016}}),
                            stroke({{0.08, 2.1, 0.012}, {0.52F * wide, 2.14, 0.002}}),
                            oval({0, 0.42}, {0.035, 0.045}, 6)});
  if (kit.build.belly < 0.5F) {
    lines = together({lines, stroke({{0, 1.32, 0.014}, {0, 0.52, 0.004}}),
                      stroke({{0.02, 1.01, 0.014}, {0.27, 0.99, 0.002}}),
                      stroke({{0.02, 0.71, 0.014}, {0.25, 0.71, 0.002}})});
  }
  kit.paint(flesh, lines, {.material = kit.skin.shade(0.5F)});
}

void spots(Kit& kit, Part flesh, const Material& material) {
  // Declared outside both loops and advanced by 2, since each spot uses one seed for its radius
  // and the next for its proportions. No two spots share a value, even across bones.
  int seed = 0;
  for (const auto& [bone, length] :
       {std::pair{left_arm, 1.2F}, {left_forearm, 0.7F}, {left_thigh, 1.75F}, {left_shin, 1.1F}}) {
    // The fraction is dropped, so the lengths give 13, 7, 19 and 12 spots.
    const int count = static_cast<int>(length * 11);
    for (int index = 0; index < count; ++index, seed += 2) {
      const float radius = scatter(seed, 0.045F, 0.085F) * (bone == left_thigh ? 1.25F : 1);
      const vec2 centre{0, -spread(index, count, bone == left_thigh ? 0.35F : 0, length)};
      // Turning by 137.5 degrees, the golden angle, from one spot to the next scatters them round
      // the limb without lining them up in columns. On the thigh they start 0.35 down.
      kit.paint(flesh, oval(centre, {radius, radius * scatter(seed + 1, 0.8F, 1.4F)}, 6),
                {.bone = bone, .material = material, .yaw = static_cast<float>(index) * 137.5F});
    }
  }
}

Part tail(Kit& kit, const Material& material, float thickness, float stiffness) {
  const float back = -0.4F * kit.build.hips;
  // The points drop behind the hips, swing to the -x side and rise again at the end. The fourth
  // number is the thickness, a fifth larger at the tip. Wider hips push the whole curve back.
  return kit.streamer(hips_bone,
                      {{0, 0, back, thickness},
                       {-0.35, -0.75, back - 0.8F, thickness},
                       {-0.9, -1.3, back - 1.5F, thickness},
                       {-1.4, -1.1, back - 2.2F, thickness * 1.1F},
                       {-1.6, -0.3, back - 2.5F, thickness * 1.2F}},
                      vec3(1), material, stiffness);
}

}  // namespace gates
