/*
 * Builds armour and ornaments as shapes sized by the kit's build, then adds them to the kit with a
 * material. Pieces that hug the body are slices of the anatomy grown outwards by a small amount,
 * while domes, spikes and jewels are placed in a bone's frame. Paired pieces are modelled on the
 * left and then mirrored. The Part that the kit returns is what later steps band, paint or ink, so
 * a shape has to be added before its trim. Tassets and mail links also need a Part from an earlier
 * garment.
 */
#include "content/costumes/armour.h"

#include "content/drawing/curve.h"

namespace gates {
namespace {

// Relies on the order of the Bone values: left_thigh and whatever follows it get the leg, and
// everything before it gets the arm. Nothing checks that the bone belongs to a limb.
const Shape& limb_of(const Kit& kit, Bone bone) {
  return bone >= left_thigh ? kit.anatomy.leg : kit.anatomy.arm;
}

// Takes the next Bone value as the joint at the far end, so it suits only a bone whose child
// directly follows it in the enum.
float length_of(const Kit& kit, Bone bone) {
  return glm::distance(kit.bind[bone].position, kit.bind[bone + 1].position);
}

// A tube round the lower part of a limb, that widens towards the joint above it.
void limb_guard(Kit& kit, Bone bone, const Plate& plate, float start) {
  const float length = length_of(kit, bone);
  // In the bone's frame y runs from 0 at the upper joint to -length at the lower one, so the
  // saturated term falls from 1 to 0. The guard is thus 0.11 thick at the top and 0.06 at the
  // bottom, which stays under the 0.13 passed beside the function.
  const Shape flared =
      limb_of(kit, bone).grown(0.13F, [back = kit.bind[bone].inverse(), length](vec3 point) {
        return 0.06F + 0.05F * saturate(1 + (back * point).y / length);
      });
  // `start` is the share of the bone left bare below its upper joint. With 0.26 and a length of 1,
  // the guard covers -0.98 to -0.26.
  const Part part = kit.add(
      kit.slice(flared, bone, -length + 0.02F, -length * start, 0.03F).mirrored(), plate.face);
  // Both trim bands run past the cut edges, so that no strip of the face material is left at the
  // rim.
  kit.band(part, bone, -length * start - 0.12F, 0, plate.trim);
  kit.band(part, bone, -length - 0.1F, -length + 0.13F, plate.trim);
}

// The centre is in the hips' frame. Both eggs are flattened to 0.35 of the radius in depth, and
// the jewel is pushed 0.22 of the radius forwards: its front lies at 0.57 of the radius against
// 0.35 for the gold, so it stands clear of its setting.
void set_jewel(Kit& kit, vec3 centre, float radius, const Material& gold, const Material& jewel) {
  kit.add(kit.on(hips_bone, egg(centre, vec3(1, 1, 0.35) * radius)), gold, Rig::flesh, 1.4F);
  kit[kit.add(
          kit.on(hips_bone, egg(centre + z_axis * radius * 0.22F, vec3(0.52, 0.58, 0.35) * radius)),
          jewel, Rig::flesh, 1.6F)]
      .ink = 0.4F;
}

}  // namespace

void breastplate(Kit& kit, const Plate& plate, const Material& jewel, float hem) {
  const float wide = kit.build.shoulders;
  // The square root damps the effect of a thick neck: a build of 1.44 widens the hole by only 1.2.
  const Shape neck =
      kit.on(hips_bone, egg({0, 2.6, 0.1}, vec3(0.5, 0.55, 0.62) * glm::sqrt(kit.build.neck)));
  // The arms are cut out 0.06 larger than they are, which leaves room round the armholes. They
  // have to be mirrored first, because the anatomy holds only the left arm while the torso has
  // both sides.
  const Shape shell = kit.slice(kit.anatomy.smooth_torso.grown(0.115F), hips_bone, hem, 2.6F)
                          .without(neck)
                          .without(kit.anatomy.arm.grown(0.06F).mirrored());
  const Part part = kit.add(shell, plate.face);
  kit.band(part, hips_bone, hem - 0.1F, hem + 0.12F, plate.trim);
  // Each stroke starts at x = 0 and covers one half of the chest. The last one follows the middle
  // down to the hem, so it lengthens with the plate.
  kit.paint(
      part,
      together(
          {stroke({{0, 1.88, 0.06}, {0.3F * wide, 2.04, 0.06}, {0.52F * wide, 2.36, 0.06}}),
           stroke({{0, 1.36, 0.035}, {0.36F * wide, 1.19, 0.045}, {0.86F * wide, 1.42, 0.035}}),
           stroke({{0, 1.85, 0.035}, {0, hem, 0.035}})}),
      {.material = plate.trim});
  set_jewel(kit, kit.on_torso({0, 1.92, 2}, 0.13F), 0.17F, plate.trim, jewel);
}

void pauldrons(Kit& kit, const Plate& plate, const Pauldrons& cut) {
  // An arm build of 1 gives half of cut.size, and part of the size stays even for very thin arms.
  const float size = cut.size * (0.16F + 0.34F * kit.build.arms);
  // Shapes arrive in the left arm's frame. A negative x scale moves the piece to the right side
  // alone, where mirrored() would give both.
  const auto add = [&](const Shape& shape, const Material& material) {
    const Shape left = kit.on(left_arm, shape);
    return kit.add(cut.right_only ? left.scaled({-1, 1, 1}) : left.mirrored(), material,
                   kit.rigid(left_arm));
  };
  // Each lame is a tenth of the size smaller than the one above, sits lower and tilts 6 degrees
  // further. With a size of 0.5, the first has a radius of 0.5 at y = -0.08 and the second 0.45 at
  // -0.31. Keep the count at ten or fewer, since an eleventh would have a radius of zero.
  for (int lame = 0; lame < cut.lames; ++lame) {
    const auto step = static_cast<float>(lame);
    const float radius = size * (1 - 0.1F * step);
    const Rigid seat{{0.06, -0.08F - 0.46F * size * step, 0}, rotation_of({0, 0, -48 - 6 * step})};
    // Only the underside is cut away; the upper limit of 9 is far above a dome of ordinary size.
    const Shape dome = egg(vec3(0), vec3(1.08, 1, 1) * radius).between(-0.08F * radius, 9);
    add(dome.in(seat), plate.face);
    add(ring(radius * 0.98F, 0.055F).scaled({1.08, 1, 1}).at({0, -0.05F * radius, 0}).in(seat),
        plate.trim);
    // Spikes grow from the top lame only, and this test also guards the optional that is
    // dereferenced below.
    if (lame > 0 || !cut.spikes) continue;
    // The foot of the spike is at 0.9 of the size, inside the dome whose top is at 1, so no gap
    // shows between them.
    const Shape spike = rod({0, size * 0.9F, 0, size * 0.22F}, {0, size * 1.75F, 0, 0.025F});
    add(blend(0, {spike.at(vec3(0), {0, 0, 8}), spike.at(vec3(0), {40, 0, -14}),
                  spike.at(vec3(0), {-40, 0, -14})})
            .in(seat),
        *cut.spikes);
  }
}

void tassets(Kit& kit, Part over, const Plate& plate, float length) {
  constexpr float top = 0.3F;
  constexpr float point = 0.3F;  // the height of each plate's pointed end
  constexpr float count = 10;
  // Heights are in the hips' frame. The lining below spans tip + 0.34 to top, so the length has to
  // be more than 0.34.
  const float tip = top - length;
  const Shape hang = kit.hanging_over(over, tip, top, 0.1F);
  // The lining stops 0.04 above the pointed ends, so it doesn't fill the notches between them. The
  // material is copied so that no reference into the kit is held while drape adds a part to it.
  kit.drape(hang.grown(0.02F).between(tip + point + 0.04F, top), Material(kit[over].material));

  // With a gap in front and behind, so that each plate goes with one thigh.
  const Shape plates(
      [=](vec3 at) {
        // The angle round the body in turns, 0 in front and half a turn behind. Each plate spans a
        // tenth of a turn, and off_centre runs from 0 at its middle to 1 at its edges. Turns of 0
        // and 0.5 both give 1, a gap, which holds only while the count is even: with 9, the back
        // would fall on the middle of a plate.
        const float turn = glm::atan(at.x, at.z * 1.3F) / (2 * pi);
        const float off_centre = glm::abs(glm::fract(turn * count) - 0.5F) * 2;
        // Negative inside, and the larger term wins, so a point must pass both tests. The first
        // leaves a gap beyond 0.86 of the half width; the second raises the lower edge from tip at
        // the middle by up to `point` at the sides.
        return glm::max((off_centre - 0.86F) * 0.3F, (tip + point * off_centre - at.y) * 0.7F);
      },
      hang.bounds().grown(1));
  const Part part =
      kit.drape(eased(hang, 0.17F).hollowed(0.11F).between(tip, top).within(plates), plate.face);
  kit.band(part, hips_bone, tip - 0.1F, tip + point + 0.06F, plate.trim);
}

void bracers(Kit& kit, const Plate& plate) { limb_guard(kit, left_forearm, plate, 0.26F); }

void greaves(Kit& kit, const Plate& plate) {
  limb_guard(kit, left_shin, plate, 0.15F);
  const float thick = kit.build.legs;
  // The knee cap sits at the origin of the shin's frame, which is the knee, and moves forwards
  // with thicker legs. Its rod rises into a point above the joint.
  const Shape cop = blend(0.1F, {egg({0, -0.04, 0.22F * thick}, vec3(0.22, 0.24, 0.17) * thick),
                                 rod({0, 0, 0.28F * thick, 0.1}, {0, 0.32, 0.36F * thick, 0.03})});
  kit.fix(left_shin, cop, plate.trim, 1);
}

void arm_studs(Kit& kit, const Material& material, float length) {
  std::vector<Shape> studs;
  for (int row = 0; row < 2; ++row) {
    // Row 0 lies 0.47 of the way down the forearm and row 1 at 0.74, where the arm is thinner, so
    // the second row starts closer to the bone. Each rod is then repeated five times round the
    // arm.
    const float out = kit.build.arms * spread(row, 2, 0.24F, 0.17F) + 0.08F;
    const float y = -kit.skeleton.forearm * spread(row, 2, 0.47F, 0.74F);
    studs.push_back(rod({0, y, out, 0.08F}, {0, y, out + length, 0.03F}).around(5));
  }
  kit[kit.fix(left_forearm, blend(0, studs), material)].ink = 0.6F;
}

void mail_links(Kit& kit, Part shirt, const Material& links) {
  Drawing rows;
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Odd rows shift by half of the 0.24 column pitch, so each link hangs between two of the row
      // above. Rows are 0.2 apart, from 0.8 up to 2.
      const vec2 at{0.24F * static_cast<float>(column) + 0.12F * static_cast<float>(row % 2),
                    spread(row, 7, 0.8F, 2)};
      rows.push_back({at + vec2(-0.085, 0.03), at + vec2(0, -0.06), at + vec2(0.085, 0.03)});
    }
  }
  kit.paint(shirt, rows, {.material = links});
}

void rib_armour(Kit& kit, const Material& bone) {
  // The breastbone and the inner ends of the ribs lie at x = 0, so the mirrored halves meet in the
  // middle. The fourth component of each point is its radius.
  std::vector<Shape> bones{strand({{kit.on_torso({0, 2.1, 1}, 0.06F), 0.12F},
                                   {kit.on_torso({0, 1.6, 1}, 0.1F), 0.13F},
                                   {kit.on_torso({0, 1.05, 1}, 0.08F), 0.05F}})};
  const float wide = kit.build.shoulders;
  for (const float y : {1.92F, 1.6F, 1.28F}) {
    const auto point = [&](vec3 near, float radius) {
      return vec4(kit.on_torso(near, 0.06F), radius);
    };
    bones.push_back(strand({point({0, y, 0.9}, 0.07F), point({0.4F * wide, y - 0.1F, 0.85}, 0.095F),
                            point({0.78F * wide, y - 0.12F, 0.45}, 0.05F)}));
  }
  kit.add(kit.on(hips_bone, blend(0.04F, bones).mirrored()), bone);
}

void buckle(Kit& kit, const Material& gold, const Material& jewel, float radius) {
  // The offset of 0.19 puts the setting in front of a belt, whose surface is 0.15 off the torso.
  set_jewel(kit, kit.on_torso({0, 0.42, 2}, 0.19F), radius, gold, jewel);
}

void bangles(Kit& kit, Bone bone, const Material& gold, float down, float width) {
  // Negative because the bone runs down its y axis. With a length of 1, down of 0.5 and width of
  // 0.1, the ring spans -0.55 to -0.45.
  const float height = -length_of(kit, bone) * down;
  kit.add(kit.slice(limb_of(kit, bone).grown(0.065F), bone, height - width / 2, height + width / 2,
                    0.05F)
              .mirrored(),
          gold);
}

void beads(Kit& kit, const Material& material, float radius, float lowest) {
  const float neck = 0.4F * kit.build.neck;
  // Half a necklace, from its lowest point in front, round the side of the neck to the back;
  // mirroring closes it.
  const std::vector<vec3> loop =
      smooth_curve<vec3>({{0, lowest, 0.8},
                          {neck * 0.8F, glm::mix(lowest, 2.4F, 0.35F), 0.75},
                          {neck * 1.1F, 2.4, 0.2},
                          {neck * 0.7F, 2.5, -0.4},
                          {0, 2.45, -0.6}},
                         24);
  std::vector<Shape> strung;
  // Far from the torso, so that the first point passes the distance test and gets a bead.
  vec3 last{9};
  for (const vec3 near : loop) {
    const vec3 centre = kit.on_torso(near, radius + 0.03F);
    // Points are skipped until the next centre is at least 1.75 radii from the last bead. Touching
    // balls would be 2 radii apart, so densely sampled beads overlap a little instead of leaving
    // gaps.
    if (glm::distance(centre, last) < radius * 1.75F) continue;
    strung.push_back(ball(centre, radius));
    last = centre;
  }
  kit[kit.add(kit.on(hips_bone, blend(0.01F, strung).mirrored()), material)].ink = 0.6F;
}

void collar(Kit& kit, const Material& gold, const Material& inlay) {
  const float neck = kit.build.neck;
  const auto round_the_neck = [&](float radius) {
    return kit.on(hips_bone, egg({0, 2.5, 0.1}, vec3(1, 1, 1.25) * radius));
  };
  // The collar is what lies between two eggs round the neck. For a neck of 1 their radii are 0.68
  // and 0.42, and the gap between them widens slowly with the neck.
  const Shape plate_shape = kit.anatomy.smooth_torso.grown(0.085F)
                                .within(round_the_neck(0.34F + 0.34F * neck))
                                .without(round_the_neck(0.14F + 0.28F * neck));
  const Part part = kit.add(kit.slice(plate_shape, hips_bone, 1, 2.62F), gold, Rig::flesh, 1.2F);
  const float low = 2.3F - 0.27F * neck;
  kit.paint(part,
            together({oval({0, low}, {0.07, 0.08}, 4),
                      oval({0.22F * neck, low + 0.07F}, {0.055, 0.06}, 4)}),
            {.material = inlay});
}

void back_ring(Kit& kit, const Material& gold) {
  // Ring and rays are modelled lying flat, and the turn of 86 degrees below stands them almost
  // upright. The rays start at 1.5, just within the ring's outer edge at 1.52, so they join it.
  const Shape ray = rod({0, 0, 1.5, 0.09}, {0, 0, 1.85, 0.025}).around(12);
  const Shape wheel = blend(0.05F, {ring(1.42F, 0.1F), ray});
  kit.fix(chest_bone, wheel.at({0, 1.5, -0.62F * kit.build.chest - 0.08F}, {86, 0, 0}), gold, 1);
}

}  // namespace gates
