/*
 * Builds hair and beards out of smooth strands and eggs in the head's frame, where +y is up, +z is
 * the front and +x is the side that gets modelled before mirroring. Short or stiff styles are
 * fixed rigidly to the head bone, while long ones are attached through a trail or a streamer that
 * follows their middle line. Placement mostly starts from a direction out of the skull's centre,
 * which scalp() turns into a point on the surface. The functions share nothing but the kit, so
 * styles can be combined on one head. In the four-part points the last number is the radius of the
 * strand there.
 */
#include "content/costumes/hair.h"

#include "content/drawing/curve.h"

namespace gates {
namespace {

// Centre and radii match cranium() in head.cpp. If that egg changes, these must follow, or hair
// will float above the scalp or sink into it.
constexpr vec3 skull_centre{0, 0.62, 0};
constexpr vec3 skull_radii{0.43, 0.47, 0.49};

// Lift is added to each radius, so a negative one lies under the skin. Straight up with no lift
// gives a height of 0.62 + 0.47 = 1.09. The direction may have any length but zero, which cannot
// be normalised.
vec3 scalp(vec3 direction, float lift = 0) {
  return skull_centre + glm::normalize(direction) * (skull_radii + lift);
}

// A direction from the skull's centre, by degrees round from the front and up from the level.
vec3 bearing(float round, float up) { return rotation_of({-up, round, 0}) * z_axis; }

// A shell 0.045 outside the scalp, cut by a slanting plane so that only the part above and behind
// the hairline stays and the face is bare.
Shape cap() {
  return egg(skull_centre, skull_radii + 0.045F).beyond({0, 0.87, 0.42}, {0, 1, -0.8}, 0.04F);
}

// Stiff tufts that stand out from the scalp and bend towards `sweep`.
Shape tuft(vec3 direction, float length, float thickness, vec3 sweep) {
  // The root starts 0.06 under the scalp so that no gap shows. The two steps add up to 0.7 of the
  // length along `direction` and 0.75 along `sweep`, so `length` is a scale and not the exact
  // reach. The direction should be a unit vector, as it is not normalised for these steps.
  const vec3 root = scalp(direction, -0.06F);
  const vec3 middle = root + (direction * 0.5F + sweep * 0.2F) * length;
  return strand({{root, thickness},
                 {middle, thickness * 0.8F},
                 {middle + (direction * 0.2F + sweep * 0.55F) * length, 0.02F}});
}

}  // namespace

void combed_hair(Kit& kit, const Material& hair, vec3 gather) {
  // The cap covers the skull between the locks, and the rod is a sideburn in front of the ear.
  std::vector<Shape> locks{cap(), rod({0.4, 0.66, 0.14, 0.05}, {0.4, 0.42, 0.13, 0.025})};
  // Degrees round from the front and up from the level, following the hairline from the forehead
  // past the ear to the nape.
  for (const vec2 start :
       {vec2(0, 33), vec2(26, 36), vec2(52, 28), vec2(80, 10), vec2(112, -8), vec2(150, -30)}) {
    const vec3 from = bearing(start.x, start.y);
    const auto along = [&](float share, float lift, float radius) {
      // Lifts the path in the middle, by 0.0625 at half way and nothing at either end, so that
      // locks pass over the head in an arch. It also keeps the mixed direction from shrinking to
      // nothing half way if a start lies opposite `gather`.
      const vec3 arch = y_axis * 0.25F * share * (1 - share);
      return vec4(scalp(glm::mix(from, glm::normalize(gather), share) + arch, lift), radius);
    };
    // The lock starts slightly under the skin and stops at 0.95 of the way, just short of the
    // gathering point, where a knot or tail can cover the ends.
    locks.push_back(strand({along(0, -0.02F, 0.05F), along(0.3F, 0, 0.11F), along(0.6F, 0, 0.11F),
                            along(0.95F, 0, 0.07F)}));
  }
  kit.fix(head_bone, blend(0.025F, locks).mirrored(), hair, 1.6F);
}

void fringe(Kit& kit, const Material& hair, float length) {
  // Only the last point depends on the length: with 0.5 the tip is at -0.05, just above the chin.
  const Shape lock = strand({{0.03, 1.0, 0.33, 0.07},
                             {0.24, 0.87, 0.38, 0.1},
                             {0.41, 0.58, 0.23, 0.085},
                             {0.4, 0.45F - length, 0.2, 0.025}});
  kit.fix(head_bone, lock.mirrored(), hair, 1.6F);
}

void topknot(Kit& kit, const Material& hair, const Material& tie, float size) {
  // The knot is modelled upright at the origin and then moved by this frame to the back of the
  // crown, leaning backwards 20 degrees.
  const Rigid crown{scalp({0, 1, -0.35}), rotation_of({-20, 0, 0})};
  // One slanted egg repeated five times round the axis makes the twisted coils; the rod below
  // fills the hollow between them.
  const Shape coil = egg({0, 0.3, 0.09}, {0.12, 0.2, 0.15}, {0, 0, 28}).around(5);
  const Shape knot = blend(0.03F, {coil, rod({0, 0, 0, 0.13}, {0, 0.36, 0, 0.15})});
  kit.fix(head_bone, knot.scaled(vec3(size)).in(crown), hair, 1.5F);
  // The tie's radius and height follow the size of the knot, but its thickness stays at 0.055.
  kit.fix(head_bone, ring(0.15F * size, 0.055F).at({0, 0.12F * size, 0}).in(crown), tie, 1.6F);
}

void ponytail(Kit& kit, const Material& hair, const Material& tie) {
  // The same points shape the tail and guide its trail, so the hair bends along its own middle.
  // Change them together.
  const std::vector<vec4> line{{0, 1.05, -0.28, 0.1},
                               {0, 1.38, -0.72, 0.21},
                               {0, 0.85, -1.15, 0.25},
                               {0, 0, -1.15, 0.19},
                               {0, -0.95, -1.3, 0.03}};
  // Begins at the tail's second point, so the loose lock grows out of the tail and shares its
  // trail.
  const Shape stray = strand({line[1], {0.12, 0.9, -1.3, 0.15}, {0.2, 0.1, -1.6, 0.025}});
  kit.add(kit.on(head_bone, blend(0.04F, {strand(line, {0.8, 1, 1}), stray})), hair,
          kit.trail(head_bone, line, 0.4F), 1.2F);
  kit.fix(head_bone, ring(0.13F, 0.06F).at({0, 1.15, -0.37}, {-42, 0, 0}), tie, 1.6F);
}

void braid(Kit& kit, const Material& hair, const Material& tie) {
  // The radii are 0 because this line only gives the path; the thickness comes from the plaits.
  const std::vector<vec4> line{{0, 0.45, -0.45, 0},
                               {0, -0.25, -0.72, 0},
                               {0, -1.05, -0.8, 0},
                               {0, -1.85, -0.8, 0},
                               {0, -2.7, -0.8, 0}};
  const std::vector<vec4> path = smooth_curve(line, 3);
  std::vector<Shape> plaits;
  // Written as index + 2 because path.size() - 2 would wrap round for a very short path. The last
  // two points stay free for the tassel.
  for (std::size_t index = 0; index + 2 < path.size(); ++index) {
    // Neighbouring plaits shift and tilt in opposite directions, which gives the woven look, and
    // each is 0.005 thinner than the one before.
    const float side = index % 2 == 0 ? 1 : -1;
    const float girth = 0.15F - 0.005F * static_cast<float>(index);
    plaits.push_back(
        egg(vec3(path[index]) + z_axis * side * 0.04F, {girth, 0.22, girth}, {side * 24, 0, 0}));
  }
  // Plaits and tassel use one rig, so the tassel stays at the end of the braid when it swings.
  const Rig rig = kit.trail(head_bone, line, 0.1F);
  kit.add(kit.on(head_bone, blend(0.02F, plaits)), hair, rig);
  kit.add(
      kit.on(
          head_bone,
          turned({{0.07, -0.02}, {0.13, -0.1}, {0.07, -0.2}, {0.15, -0.55}}).at({0, -2.25, -0.8})),
      tie, rig);
}

void long_hair(Kit& kit, const Material& hair, float length) {
  // The points go down in quarters of the drop, from 0.6 to 0.6 - drop: a length of 1.5 ends at
  // -0.9, and the side lock, at 0.85 of that, at -0.675.
  const auto lock = [length](float x, float shorter) {
    const float drop = length * shorter;
    return std::vector<vec4>{{x * 0.8F, 0.65, -0.3, 0.2},
                             {x, 0.6F - drop * 0.25F, -0.46F + x * 0.3F, 0.21},
                             {x * 1.1F, 0.6F - drop * 0.5F, -0.62, 0.19},
                             {x * 1.2F, 0.6F - drop * 0.75F, -0.72, 0.15},
                             {x * 1.3F, 0.6F - drop, -0.8, 0.03}};
  };
  const Shape locks = blend(0.04F, {strand(lock(0, 1)), strand(lock(0.24F, 0.85F))}).mirrored();
  // The middle lock guides all of them, so the hair moves as one sheet.
  kit.add(kit.on(head_bone, locks), hair, kit.trail(head_bone, lock(0, 1), 0.25F));
}

void matted_locks(Kit& kit, const Material& hair) {
  for (int index = 0; index < 7; ++index) {
    // From one side round the back to the other, which leaves the face free. Both sides are
    // covered here, so nothing is mirrored.
    const vec3 out = bearing(spread(index, 7, 88, 272), 0);
    const float drop = scatter(index, 0.5F, 0.72F);
    // `level` runs from just above the root to the tip and is scaled by each lock's own drop: with
    // 0.5 the tip hangs at 0.75 - 1.75 = -1.
    const auto point = [&](float reach, float level, float radius) {
      return vec4(out * reach + vec3(0, 0.75F - level * drop, -0.1F * level), radius);
    };
    kit.streamer(head_bone,
                 {point(0.36F, -0.2F, 0.1F), point(0.58F, 0.7F, 0.105F), point(0.62F, 1.7F, 0.09F),
                  point(0.7F, 2.6F, 0.095F), point(0.72F, 3.5F, 0.05F)},
                 vec3(1), hair, 0.12F);
  }
}

void mohawk(Kit& kit, const Material& hair) {
  std::vector<Shape> spikes;
  for (int index = 0; index < 7; ++index) {
    // Angles beyond 90 degrees pass over the crown, so 190 is the back of the head, 10 degrees
    // below the level.
    const vec3 direction = bearing(0, spread(index, 7, 48, 190));
    // The third spike is the longest at 1.15; they shorten to 0.99 at the front and 0.83 at the
    // nape.
    spikes.push_back(tuft(direction, 1.15F - 0.08F * static_cast<float>(std::abs(index - 2)), 0.17F,
                          {0, 0.2, -0.45}));
  }
  kit.fix(head_bone, blend(0.04F, spikes).scaled({0.7, 0.95, 1}), hair);
}

void flame_hair(Kit& kit, const Material& hair, const Material& tips) {
  std::vector<Shape> tongues{cap()};
  for (int index = 0;
       const vec2 root : {vec2(0, 44), vec2(38, 42), vec2(78, 22), vec2(0, 85), vec2(85, 58),
                          vec2(125, 10), vec2(180, 45), vec2(180, -5)}) {
    tongues.push_back(
        tuft(bearing(root.x, root.y), scatter(index++, 0.62F, 0.95F), 0.17F, {0, 0.7, -1.05}));
  }
  const Part crown = kit.fix(head_bone, blend(0.05F, tongues).mirrored(), hair);
  // Colours whatever rises above 1.32, so only the tips of the tongues change. The plume below
  // gets the same from 1.2.
  kit.band(crown, head_bone, 1.32F, 3, tips);
  const Part plume = kit.streamer(head_bone,
                                  {{0, 0.7, -0.4, 0.26},
                                   {0, 0.6, -0.95, 0.3},
                                   {0, 0.85, -1.45, 0.22},
                                   {0, 1.3, -1.65, 0.14},
                                   {0, 1.7, -2, 0.03}},
                                  {0.8, 1, 1}, hair, 0.65F);
  kit.band(plume, head_bone, 1.2F, 3, tips);
}

void mane(Kit& kit, const Material& hair) {
  // Keeps only the back of the shell. The roots too lie at 108 degrees or more from the front, so
  // the mane never reaches the face.
  std::vector<Shape> tufts{
      egg(skull_centre, skull_radii + 0.05F).beyond({0, 1, 0.12}, {0, 0.55, -1})};
  for (int index = 0;
       const vec2 root : {vec2(180, 72), vec2(135, 48), vec2(180, 34), vec2(112, 14), vec2(150, 6),
                          vec2(180, -12), vec2(108, -24), vec2(145, -36)}) {
    tufts.push_back(
        tuft(bearing(root.x, root.y), scatter(index++, 0.55F, 0.8F), 0.16F, {0, -0.9, -0.6}));
  }
  kit.fix(head_bone, blend(0.04F, tufts).mirrored(), hair);
}

void beard(Kit& kit, const Material& hair, float length) {
  // The jaw strand runs from the ear to the chin whatever the length. Only the middle and side
  // locks grow: for 0.5 they end at -0.6 and -0.45.
  const Shape jaw =
      strand({{0.38, 0.45, 0.1, 0.05}, {0.31, 0.14, 0.16, 0.12}, {0.08, -0.06, 0.36, 0.14}});
  const Shape middle = strand({{0, -0.08, 0.34, 0.17},
                               {0, -0.1F - length * 0.5F, 0.44, 0.16},
                               {0, -0.1F - length, 0.5, 0.03}});
  const Shape side = strand({{0.22, 0.02, 0.22, 0.14},
                             {0.19, -0.1F - length * 0.3F, 0.34, 0.13},
                             {0.12, -0.1F - length * 0.7F, 0.42, 0.03}});
  kit.fix(head_bone, blend(0.04F, {jaw, middle, side}).mirrored(), hair, 1.6F);
}

void moustache(Kit& kit, const Material& hair, float size) {
  // The root under the nose stays put while the tips move out and up: (0.34, 0.3) for a size of 1,
  // (0.68, 0.4) for 2.
  const Shape half = strand({{0.03, 0.235, 0.51, 0.035},
                             {0.14F * size, 0.2, 0.49, 0.045F * size},
                             {0.27F * size, 0.19, 0.44, 0.035F * size},
                             {0.34F * size, 0.2F + 0.1F * size, 0.42, 0.016}});
  kit[kit.fix(head_bone, half.mirrored(), hair, 2.2F)].ink = 0.5F;
}

}  // namespace gates
