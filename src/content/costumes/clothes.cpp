/*
 * Makes cloth garments for a kit: fitted ones grown from the anatomy and sliced at their hems,
 * loose ones modelled as bells, tubes or plates. The anatomy's limbs are on the left only, so
 * sleeves and trouser legs are joined to the torso and then mirrored. Hanging pieces are given
 * either a streamer or a trail, whose line of points runs through the cloth at rest. Functions
 * that return a Part let later pieces paint it or hang over it, as skirt does with the garment
 * beneath.
 */
#include "content/costumes/clothes.h"

#include "content/drawing/curve.h"

namespace gates {
namespace {

// Ridges that run round a shape's y axis, `slant` turning them from pleats into spirals.
Shape folded(const Shape& shape, float depth, float count, float slant) {
  return shape.grown(depth, [=](vec3 point) {
    // Only the square of the wave is used, so there are two ridges to each of its periods: a count
    // of 5 gives ten. The angle jumps by a full turn behind the shape, which at most flips the
    // wave's sign if the count is a multiple of a half. Other counts would leave a seam.
    const float wave =
        glm::sin(glm::atan(point.x, point.z) * count + point.y * slant + glm::sin(point.y * 2.3F));
    // The added 0.05 rounds the crests. The surface moves from about 0.38 of the depth outwards to
    // 0.42 inwards, so the folds cut in as well as out.
    return depth * (0.6F - glm::sqrt(wave * wave + 0.05F));
  });
}

// The points of a trail that hangs straight.
std::vector<vec4> straight_line(vec3 from, vec3 to) {
  // A trail takes one point more than it has links. The points are evenly spaced and their fourth
  // component is zero.
  std::vector<vec4> line(Trail::links + 1);
  for (int index = 0; vec4 & point : line) {
    point = {glm::mix(from, to, spread(index++, Trail::links + 1)), 0};
  }
  return line;
}

// In the thigh's frame, in which the whole leg is straight.
Shape trouser_leg(const Kit& kit, const Trousers& cut, float length) {
  const float thick = kit.build.legs;
  const float whole = kit.skeleton.thigh + kit.skeleton.shin;
  // The width of the cloth at a distance below the hip, tapering from 0.5 to 0.23 of the leg
  // build. It is measured on the whole leg, so short trousers keep the width of the place where
  // they end.
  const auto girth = [&](float down) {
    return glm::mix(0.5F, 0.23F, down / whole) * thick + 0.03F;
  };
  const auto point = [&](float share, float ease) {
    return vec4(0, -length * share, 0, girth(length * share) + ease);
  };
  // Flared legs are widest at the hem. The others are fullest at 0.74 of the length and draw in to
  // less than the plain girth at 0.97, as if into a cuff.
  if (cut.flare > 0) {
    return folded(strand({point(0.04F, -0.05F), point(0.4F, cut.bag), point(1, cut.flare)}), 0.06F,
                  3.5F, 0.3F);
  }
  const Shape puffed = strand({point(0.04F, -0.06F), point(0.35F, cut.bag * 0.8F),
                               point(0.74F, cut.bag), point(0.97F, -0.04F)});
  return folded(puffed, 0.02F + cut.bag * 0.3F, 2, 2.6F);
}

// Folds that hang straight, or that are drawn round the leg into a cuff.
void ink_folds(Kit& kit, Part trousers, const Material& cloth, float length, bool gathered) {
  constexpr int count = 5;
  const float sweep = gathered ? 0.2F : 0.04F;
  for (int fold = 0; fold < count; ++fold) {
    const float top = -length * scatter(fold, 0.15F, 0.5F);
    // A fold runs for 0.55 of the length but ends at least 0.3 above the hem. With a length of 3
    // and a top at -1.5 it stops at -2.7 rather than -3.15.
    const float bottom = glm::max(top - length * 0.55F, 0.3F - length);
    kit.paint(
        trousers,
        stroke({{-sweep, top, 0.002F},
                {sweep * 0.6F, (top + bottom) / 2, 0.02F},
                {sweep, bottom, 0.004F}}),
        {.bone = left_thigh, .material = cloth.shade(0.66F), .yaw = spread(fold, count, -50, 190)});
  }
}

}  // namespace

Part trousers(Kit& kit, const Material& cloth, const Trousers& cut) {
  const float length = (kit.skeleton.thigh + kit.skeleton.shin) * cut.length;
  Shape leg = kit.anatomy.leg.grown(0.045F);
  // The fitted leg stays in the blend, so it still covers the skin where the loose tube is
  // narrower. The tube is made only for a bag above zero, so flare has no effect without one.
  if (cut.bag > 0) leg = blend(0.05F, {kit.on(left_thigh, trouser_leg(kit, cut, length)), leg});
  const Shape seat = kit.slice(kit.anatomy.smooth_torso.grown(0.06F), hips_bone, -1, 0.45F);
  // The leg reaches 0.4 above the hip joint to overlap the seat, and both are joined before
  // mirroring.
  const Part part =
      kit.add(blend(0.1F, {seat, kit.slice(leg, left_thigh, -length, 0.4F)}).mirrored(), cloth);
  if (cut.bag > 0) ink_folds(kit, part, cloth, length, cut.flare == 0);
  if (cut.trim) kit.band(part, left_thigh, -length - 0.1F, -length + 0.22F, *cut.trim);
  return part;
}

Part shirt(Kit& kit, const Material& cloth, const Shirt& cut) {
  const float neck = 0.34F * kit.build.neck;
  // Negative inside a wedge whose half width is 0 at the neckline and `neck` at a height of 2.35.
  // With a neck of 0.34 and a neckline of 1.35, it is 0.17 at 1.85. The neckline has to be below
  // 2.35, where the divisor becomes zero. Only the front half is kept, so the back stays closed.
  const Shape vee =
      Shape(
          [=](vec3 point) {
            return (glm::abs(point.x) - (point.y - cut.neckline) * neck / (2.35F - cut.neckline)) *
                   0.8F;
          },
          {vec3(-3), vec3(3)})
          .beyond(vec3(0), z_axis);
  const Shape opening =
      blend(0, {vee, rod({0, 2.5, -0.04, neck + 0.06F}, {0, 3.2, 0, neck + 0.4F})});
  Shape shape = kit.slice(kit.anatomy.smooth_torso.grown(0.06F), hips_bone, cut.hem, 2.7F)
                    .without(kit.on(hips_bone, opening));

  // Up to 0.5 the sleeve ends on the upper arm, and beyond that on the forearm. Thus 0.25 stops
  // halfway to the elbow, 0.5 at the elbow, 0.75 halfway down the forearm and 1 at the wrist.
  const Bone last = cut.sleeve > 0.5F ? left_forearm : left_arm;
  const float end = cut.sleeve > 0.5F ? (1 - 2 * cut.sleeve) * kit.skeleton.forearm
                                      : -2 * cut.sleeve * kit.skeleton.upper_arm;
  if (cut.sleeve > 0) {
    shape = blend(0.1F, {shape, kit.slice(kit.anatomy.arm.grown(0.055F), last, end, 9)}).mirrored();
  } else {
    // Without sleeves the arms are cut away instead, and have to be mirrored before the cut to
    // open both armholes.
    shape = shape.without(kit.anatomy.arm.grown(0.05F).mirrored());
  }
  const Part part = kit.add(shape, cloth);
  if (cut.trim) {
    kit.paint(part, stroke({{0, cut.neckline - 0.1F, 0.09F}, {neck + 0.1F, 2.42F, 0.09F}}),
              {.material = *cut.trim, .layer = 3});
    if (cut.sleeve > 0) kit.band(part, last, end - 0.05F, end + 0.13F, *cut.trim);
  }
  return part;
}

void skirt(Kit& kit, Part over, const Material& cloth, const Material& trim, float length) {
  const Shape bell = eased(kit.hanging_over(over, -length, 0.24F, 0.28F), 0.13F);
  // Hollows out only the lowest 0.19 of the skirt, leaving a wall of about 0.09 at the hem. Above
  // that the bell stays solid.
  const Shape inside = bell.grown(-0.09F).between(-9, 0.19F - length);
  const Part part =
      kit.drape(folded(bell, 0.06F, 5, 0).between(-length, 0.34F).without(inside), cloth);
  kit[part].detail = 1.8F;  // It bends a long way between the legs.
  kit.band(part, hips_bone, -length - 0.1F, -length + 0.17F, trim);
  // Its shade on the trousers, which also hides where a high kick draws it across the other leg.
  kit.band(over, hips_bone, -length - 0.07F, 0.3F, cloth.shade(0.72F));
}

void shoulder_drape(Kit& kit, const Material& cloth, const Material& trim) {
  // A frame tilted by 52 degrees, shared by the folds and the upper edge so that they run
  // parallel.
  const Rigid slope{{0, 1.5, 0}, rotation_of({0, 0, 52})};
  const Shape draped = kit.anatomy.smooth_torso.grown(
      0.13F, [back = (kit.bind[hips_bone] * slope).inverse()](vec3 point) {
        return 0.09F + 0.028F * glm::sin((back * point).y * 17);
      });
  // Keeps what lies below the tilted plane, so one shoulder stays bare. The arm is shrunk before
  // it is cut out, which lets the cloth reach slightly into it and leaves no gap.
  const Shape shape =
      kit.slice(draped, hips_bone, 0.3F, 2.6F)
          .beyond(kit.on(hips_bone, slope * vec3(0, 0.2, 0)), slope.rotation * -y_axis)
          .without(kit.anatomy.arm.grown(-0.03F));
  const Part part = kit.add(shape, cloth);
  // The edge is drawn once in front and once with a yaw of 180 behind, where x is reversed to keep
  // the same slope on the body. Mirroring is off because the drape is one-sided.
  for (const float side : {1.0F, -1.0F}) {
    kit.paint(part, stroke({{-1.05F * side, 0.4, 0.13}, {0.7F * side, 2.62, 0.13}}),
              {.material = trim, .mirrored = false, .yaw = 90 - 90 * side});
  }
}

void wide_sleeves(Kit& kit, const Material& cloth, const Material& trim) {
  const float cuff = -kit.skeleton.forearm * 0.86F;
  const Shape bell = rod({0, 0.1, 0, 0.22}, {0, cuff, -0.06, 0.38}).between(cuff, 1);
  kit.band(kit.fix(left_forearm, bell, cloth, 1), left_forearm, cuff - 0.1F, cuff + 0.14F, trim);

  // What hangs from each forearm is modelled standing out behind it, and falls as it is drawn.
  const Shape hanging =
      plate({{0.1, 0}, {0.1, cuff}, {1.9, cuff}, {2.1, cuff * 0.6F}, {1.7, -0.05}}, 0.13F)
          .at(vec3(0), {0, 90, 0});
  // The line runs through the middle of the cloth as modelled, from the arm to its far edge at 2.1
  // behind. Each forearm needs a trail of its own, so the pieces are added one by one rather than
  // mirrored.
  const auto line = straight_line({0, cuff / 2, -0.05F}, {0, cuff / 2, -2.1F});
  for (const Bone forearm : {left_forearm, right_forearm}) {
    kit.add(kit.on(forearm, hanging), cloth.shade(0.9F), kit.trail(forearm, line, 0));
  }
}

void strap(Kit& kit, const Material& leather, bool crossed) {
  // A slab 0.2 thick, tilted across the body, picks its strip out of the grown torso. Its other
  // sides are far enough out not to trim an ordinary build.
  const auto diagonal = [&](float roll) {
    return kit.anatomy.smooth_torso.grown(0.09F).within(
        kit.on(hips_bone, block({0, 1.5, 0}, {1.7, 0.1, 2}, 0, {0, 0, roll})));
  };
  kit.add(crossed ? blend(0, {diagonal(52), diagonal(-52)}) : diagonal(-48), leather);
}

Part belt(Kit& kit, const Material& material, float height) {
  return kit.add(
      kit.slice(kit.anatomy.smooth_torso.grown(0.15F), hips_bone, 0.22F, 0.22F + height, 0.08F),
      material);
}

void sash(Kit& kit, const Material& cloth, float length) {
  const Part wound = belt(kit, cloth, 0.44F);
  // The belt spans 0.22 to 0.66, so this dark line near its middle makes it look wound twice.
  kit.band(wound, hips_bone, 0.42F, 0.455F, cloth.shade(0.6F));
  const vec3 knot = kit.on_torso({-1, 0.42, -0.45}, 0.2F);
  kit.add(kit.on(hips_bone, ball(knot, 0.17F)), cloth);
  // Two tails, the second 0.72 as long. The last term sends the long one back by 0.12 and the
  // short one by about 0.79, so they spread apart. The square root moves them sideways early: a
  // quarter of the way down, half of the shift is done.
  for (const float way : {1.0F, 0.72F}) {
    const auto point = [&](float share, float width) {
      return vec4(knot + vec3(-0.45F * glm::sqrt(share), -length * way * share,
                              (way - 1.05F) * 2.4F * share),
                  width);
    };
    kit.streamer(hips_bone,
                 {point(0, 0.12F), point(0.25F, 0.16F), point(0.5F, 0.2F), point(0.75F, 0.22F),
                  point(1, 0.17F)},
                 {0.36, 1, 1}, cloth, 0.12F);
  }
}

void apron(Kit& kit, const Material& cloth, const Material& trim, float length, float side) {
  const float wide = 0.3F * kit.build.hips;
  // `side` is 1 for the front and -1 for the back. The sign picks the face of the torso to measure
  // and, below, the way the panel tilts, so that its lower end swings away from the legs.
  const float depth = kit.on_torso({0, side > 0 ? 0.3 : 0, side * 2}, 0.13F).z;
  const Rigid hang{{0, 0.36, depth}, rotation_of({-5 * side, 0, 0})};
  // Sent through the same frame as the panel, so the trail's line stays inside the cloth despite
  // the tilt.
  const auto line = straight_line(hang.position, hang * (y_axis * -length));
  const Shape panel = plate({{-wide, 0},
                             {-wide * 1.2F, 0.3F - length},
                             {0, -length},
                             {wide * 1.2F, 0.3F - length},
                             {wide, 0}},
                            0.1F);
  const Part part =
      kit.add(kit.on(hips_bone, panel.in(hang)), cloth, kit.trail(hips_bone, line, 0.15F));
  const float tip = 0.36F - length;
  // The trim follows the pointed hem. The three-point outline is half a diamond, its long side on
  // the middle line.
  kit.paint(part,
            together({stroke({{0, tip + 0.12F, 0.07F}, {wide * 1.3F, tip + 0.44F, 0.07F}}),
                      {{{0, tip + 0.5F}, {0.13, tip + 0.72F}, {0, tip + 0.94F}}}}),
            {.material = trim});
}

void scarf(Kit& kit, const Material& cloth) {
  const Shape coils = blend(0.03F, {ring(0.4F, 0.16F).at({0, 2.36, 0.03}, {16, 0, 6}),
                                    ring(0.36F, 0.14F).at({0, 2.54, 0}, {10, 0, -8})});
  // The coils are placed in the hips' frame but move rigidly with the chest.
  kit.add(kit.on(hips_bone, coils), cloth, kit.rigid(chest_bone));
  for (const float length : {1.0F, 0.7F}) {
    const auto point = [&](float share, float width) {
      // The shorter tail droops more, which separates the two: the factor on the squared share is
      // 0.6 at full length and 1.5 at 0.7, so they end at heights of 1.15 and 0.25.
      return vec4(-0.15F - 2.5F * length * share,
                  1.25F + 0.5F * share - share * share * (3.6F - 3 * length),
                  -0.42F - 2.2F * length * share, width);
    };
    kit.streamer(chest_bone,
                 {point(0, 0.15F), point(0.25F, 0.2F), point(0.5F, 0.25F), point(0.75F, 0.27F),
                  point(1, 0.16F)},
                 {0.6, 1, 0.6}, cloth, 0.24F);
  }
}

void cape(Kit& kit, const Material& cloth, const Material& trim, float length) {
  const float wide = kit.build.shoulders;
  const float back = -0.62F * kit.build.chest;
  const Shape bell = folded(turned({{0.6F * wide, 1.3},
                                    {0.9F * wide, 0.7},
                                    {1.3F * wide, 0.9F - length},
                                    {1.3F * wide, 0.4F - length}}),
                            0.09F, 5, 0);
  // The hollowed bell is cut 0.6 above the end of its profile, which leaves the hem open. Only the
  // part behind z = -0.35 is kept, then flattened and tilted away from the back.
  const Shape sheet = bell.hollowed(0.15F)
                          .between(1 - length, 1.1F)
                          .beyond({0, 0, -0.35}, -z_axis)
                          .scaled({1, 1, 0.7})
                          .at({0, 0, back * 0.35F - 0.14F}, {9, 0, 0});  // clear of a skirt
  const auto line = straight_line({0, 0.9F, back - 0.2F}, {0, 0.9F - length, back - 0.6F});
  const Part part = kit.add(kit.on(chest_bone, sheet), cloth, kit.trail(chest_bone, line, 0.22F));
  kit.band(part, chest_bone, 0.9F - length, 1.2F - length, trim);
}

void wraps(Kit& kit, Bone bone, const Material& cloth, float start) {
  // Every bone other than left_forearm is treated as the shin.
  const bool on_arm = bone == left_forearm;
  const float length = on_arm ? kit.skeleton.forearm : kit.skeleton.shin;
  const Shape limb = (on_arm ? kit.anatomy.arm : kit.anatomy.leg).grown(0.045F);
  const Part part =
      kit.add(kit.slice(limb, bone, -length - 0.04F, -length * start).mirrored(), cloth);
  for (int turn = 1; turn < 3; ++turn) {
    // Lines fall at one and two thirds of the wrapped stretch, leaving out its ends: with a start
    // of 0.4, at 0.6 and 0.8 of the bone.
    const float height = -length * spread(turn, 4, start, 1);
    kit.band(part, bone, height - 0.014F, height + 0.014F, cloth.shade(0.6F));
  }
}

void shoes(Kit& kit, const Material& material) {
  // A short piece of leg round the ankle is joined to the foot before both are grown, so the shoe
  // has no seam there. Its 0.035 is less than the 0.045 of trousers, whose cloth therefore lies
  // outside it.
  const Shape ankle = kit.slice(kit.anatomy.leg, left_foot, -0.2F, 0.25F);
  kit.add(blend(0.08F, {kit.anatomy.foot, ankle}).grown(0.035F).mirrored(), material);
}

}  // namespace gates
