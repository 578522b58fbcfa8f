/*
 * Builds hats, helmets, masks and ornaments as parts on the head bone, sized to sit just outside a
 * skull centred at a height of about 0.62. Most are a shell from blended eggs, cut by planes or
 * blocks to free the face, with trim, painted marks or a jewel on top. Plumes and loose cloth are
 * streamers instead of fixed parts. Each function stands alone, but crest and helm_wings are
 * placed to meet the surface of helm.
 */
#include "content/costumes/headgear.h"

#include "content/drawing/curve.h"

namespace gates {
namespace {

// Flattened in depth to 0.55 of its size. The centre must lie at the surface of the setting, or
// the stone sinks in or floats.
void gem(Kit& kit, vec3 centre, float size, const Material& jewel) {
  kit[kit.fix(head_bone, egg(centre, vec3(0.75, 1, 0.55) * size), jewel, 2)].ink = 0.4F;
}

// A slice of an egg wider than the skull by `lift`. The slab that cuts it is tilted by 9 degrees,
// so the band is higher at the brow than at the back.
Shape brow_band(float lift, float height) {
  return egg({0, 0.62, 0}, vec3(0.43, 0.6, 0.49) + lift)
      .within(block({0, 0.74, 0}, {1, height, 1}, 0, {-9, 0, 0}));
}

}  // namespace

void hood(Kit& kit, const Material& cloth, const Material& mask) {
  const Shape cowl = blend(
      0.15F, {egg({0, 0.6, -0.03}, {0.53, 0.58, 0.59}), egg({0, 0.15, -0.02}, {0.45, 0.38, 0.46}),
              rod({0, 0.85, -0.3, 0.22}, {0, 0.8, -0.68, 0.06})});
  // The block cuts the opening for the face out of the front of the cowl.
  kit.fix(head_bone, cowl.without(block({0, 0.3, 0.55}, {0.36, 0.41, 0.42}, 0.14F)), cloth, 1.6F);
  const Shape muzzle = blend(0.12F, {egg({0, 0.24, 0.12}, {0.41, 0.4, 0.42}),
                                     rod({0, 0.38, 0.52, 0.085}, {0, 0, 0.38, 0.14})});
  // Keeps only what is below a plane at a height of 0.42 in front, so the eyes, at about 0.5, stay
  // free above the mask. The edge falls a little towards the back.
  const Part veil = kit.fix(head_bone, muzzle.beyond({0, 0.42, 0.55}, {0, -1, 0.14}), mask, 1.8F);
  // Thin lines in a darker tone of the cloth, drawn as creases that fan out from the middle.
  kit.paint(veil,
            together({stroke({{0.03, 0.27, 0.002}, {0.33, 0.17, 0.012}}),
                      stroke({{0.03, 0.12, 0.002}, {0.27, 0.03, 0.012}})}),
            {.bone = head_bone, .material = mask.shade(0.5F)});
}

void circlet(Kit& kit, const Material& gold, const Material& jewel) {
  // Stands at the height the tilted band reaches in front, so the two blend into one piece.
  const Shape peak =
      plate({{-0.26, 0}, {-0.1, 0.13}, {0, 0.4}, {0.1, 0.13}, {0.26, 0}, {0, -0.1}}, 0.07F)
          .at({0, 0.83, 0.53}, {-8, 0, 0});
  kit[kit.fix(head_bone, blend(0.03F, {brow_band(0.1F, 0.04F), peak}), gold, 1.8F)].ink = 0.7F;
  gem(kit, {0, 0.89, 0.57}, 0.075F, jewel);
}

void crown(Kit& kit, const Material& gold, const Material& jewel, float radius, float height) {
  // Finds how high a ring of this radius rests on a ball of radius 0.52 round the skull's centre:
  // 0.4 gives 0.62 + 0.33 = 0.95. The floor of 0.03 keeps the root real for wider crowns, which
  // then all sit at about 0.79.
  const float base = 0.62F + glm::sqrt(glm::max(0.27F - radius * radius, 0.03F));
  // Each point is 0.72 of the radius wide, while seven of them have about 0.9 each round the
  // circle, so gaps remain between them.
  const Shape point = plate({{-0.36F * radius, 0}, {0, height}, {0.36F * radius, 0}}, 0.07F)
                          .at({0, 0.05, radius}, {12, 0, 0});
  // The rod hollows the band from above, leaving a rim instead of a solid disc.
  const Shape band = turned({{radius + 0.04F, 0.13}, {radius + 0.02F, -0.05}})
                         .without(rod({0, 0.35, 0, radius * 0.8F}, {0, 1, 0, radius}));
  // The first point faces the front, and around(7) makes the rest. This must happen before the
  // move up to `base`, while the crown is still centred on its axis.
  kit[kit.fix(head_bone, blend(0.03F, {band, point.around(7)}).at({0, base, 0}), gold, 1.6F)].ink =
      0.7F;
  gem(kit, {0, base + 0.08F, radius + 0.06F}, 0.08F, jewel);
}

void helm(Kit& kit, const Material& plate_metal, const Material& trim) {
  const Shape bowl =
      blend(0.12F, {egg({0, 0.64, 0}, {0.53, 0.56, 0.59}),
                    turned({{0.46, 0.6}, {0.5, 0.25}, {0.57, 0.05}}).at({0, 0, -0.06})});
  // The outline of the face opening: a slit that widens at the height of the eyes.
  const Shape opening = plate({{-0.2, -0.3},
                               {-0.25, 0.3},
                               {-0.42, 0.44},
                               {-0.42, 0.72},
                               {0, 0.66},
                               {0.42, 0.72},
                               {0.42, 0.44},
                               {0.25, 0.3},
                               {0.2, -0.3}},
                              0.06F);
  // Turns the flat outline into a cutter of any depth. The plane at 0.12 limits it to the front,
  // so the back of the helm is not pierced.
  const Shape window = Shape(
                           [opening](vec3 point) {
                             // Every point is measured as if it lay in the plane of the outline,
                             // which extends the shape along z. Adding 0.012 to the distance makes
                             // the opening that much smaller on each side.
                             return opening({point.x, point.y, 0}) + 0.012F;
                           },
                           {vec3(-1), vec3(1)})
                           .beyond({0, 0, 0.12}, z_axis);
  const Part part = kit.fix(head_bone, bowl.without(window, 0.02F), plate_metal, 1.8F);
  // The first band lies just above the top of the opening, at 0.72, and the second runs round the
  // lower rim.
  kit.band(part, head_bone, 0.73F, 0.83F, trim);
  kit.band(part, head_bone, 0, 0.14F, trim);
  kit.fix(
      head_bone,
      plate({{0, 0.58}, {0.1, 0.8}, {0, 1.1}, {-0.1, 0.8}}, 0.08F).at({0, 0.02, 0.7}, {-9, 0, 0}),
      trim, 1.8F);
}

void crest(Kit& kit, const Material& plume) {
  std::vector<Shape> bristles;
  for (int index = 0; index < 8; ++index) {
    // Turns from 28 degrees forward of upright to 95 behind it, so the bristles form a fan from
    // the brow to the back of the helm.
    const quat turn = rotation_of({spread(index, 8, 28, -95), 0, 0});
    const vec3 centre{0, 0.64, 0};
    // The inner end, 0.55 from the centre, is just inside the helm's bowl, so that no gap shows
    // beneath the bristles.
    bristles.push_back(
        rod({centre + turn * vec3(0, 0.55, 0), 0.1F}, {centre + turn * vec3(0, 1.02, 0), 0.17F}));
  }
  kit.fix(head_bone, blend(0.05F, bristles).scaled({0.7, 1, 1}), plume);
  // Starts among the rearmost bristles and carries the crest on down the neck as a loose tail.
  kit.streamer(head_bone,
               {{0, 0.6, -0.8, 0.2},
                {0, 0.25, -0.95, 0.19},
                {0, -0.1, -1, 0.16},
                {0, -0.45, -1.05, 0.12},
                {0, -0.8, -1.15, 0.04}},
               {0.6, 1, 1}, plume, 0.25F);
}

void helm_wings(Kit& kit, const Material& feathers) {
  std::vector<Shape> quills;
  for (int index = 0; index < 4; ++index) {
    // The first quill is the longest, 1.15 and nearly upright; the last is 0.7 and lies almost
    // flat to the back.
    const vec3 tip =
        rotation_of({spread(index, 4, -14, -80), 0, 0}) * vec3(0, spread(index, 4, 1.15F, 0.7F), 0);
    quills.push_back(strand(
        {{0, 0, 0.05, 0.09}, {tip * 0.55F + z_axis * 0.08F, 0.135F}, {tip, 0.045F}}, {0.4, 1, 1}));
  }
  // The wing is built at the origin and moved to the helm's side, 0.53 out, before it is mirrored.
  // In the other order both wings would end up on the same side.
  kit.fix(head_bone, blend(0.01F, quills).at({0.53, 0.68, 0.05}, {0, -14, -20}).mirrored(),
          feathers, 1.5F);
}

void turban(Kit& kit, const Material& cloth, const Material& gold, const Material& jewel) {
  // The rings lean left and right by turns, so the folds seem to cross, and the small blend keeps
  // the creases between them.
  const Shape folds = blend(0.02F, {egg({0, 1.02, -0.06}, {0.5, 0.42, 0.54}),
                                    ring(0.43F, 0.14F).at({0, 0.76, -0.02}, {-14, 0, 12}),
                                    ring(0.45F, 0.14F).at({0, 0.87, -0.02}, {-12, 0, -17}),
                                    ring(0.44F, 0.14F).at({0, 1.03, -0.04}, {-10, 0, 16}),
                                    ring(0.35F, 0.14F).at({0, 1.2, -0.06}, {-8, 0, -12})});
  kit.fix(head_bone, folds, cloth, 1.4F);
  // A spray that rises from the brooch and curls back over the cloth.
  const Shape spray =
      strand({{0, 1.05, 0.56, 0.06}, {0, 1.45, 0.52, 0.11}, {0, 1.8, 0.25, 0.03}}, {0.6, 1, 1});
  kit.fix(head_bone, blend(0.04F, {egg({0, 1, 0.57}, {0.14, 0.17, 0.07}), spray}), gold, 1.6F);
  gem(kit, {0, 1, 0.63}, 0.1F, jewel);
  // The loose end of the cloth, a strand flattened to 0.3 in depth that hangs behind the neck.
  kit.streamer(head_bone,
               {{0, 0.7, -0.52, 0.15},
                {0, 0.3, -0.68, 0.22},
                {0, -0.1, -0.78, 0.25},
                {0, -0.5, -0.88, 0.26},
                {0, -0.9, -0.95, 0.22}},
               {1, 1, 0.3}, cloth, 0.15F);
}

void fox_mask(Kit& kit, const Material& porcelain, const Material& markings) {
  // Two cuts leave a half mask: the first keeps only the front of the shell, the second removes
  // what is below about 0.25, so the mouth stays uncovered.
  const Shape shell = egg({0, 0.6, 0.06}, {0.46, 0.5, 0.5})
                          .beyond({0, 0, 0.15}, z_axis)
                          .beyond({0, 0.25, 0.5}, {0, 1, 0.2});
  const Shape snout = rod({0, 0.44, 0.45, 0.14}, {0, 0.33, 0.76, 0.055});
  const Shape ear = strand(
      {{0.25, 0.92, 0.26, 0.16}, {0.32, 1.15, 0.26, 0.13}, {0.38, 1.45, 0.26, 0.04}}, {1, 1, 0.45});
  const Part mask =
      kit.fix(head_bone, blend(0.1F, {shell, snout, ear}).mirrored(), porcelain, 2.4F);
  kit[mask].ink = 0.7F;
  // The marks are given for one half, like the mask, which is mirrored. The first is a broad sweep
  // round the eye.
  kit.paint(mask,
            together({stroke({{0.08, 0.5, 0.01}, {0.22, 0.57, 0.06}, {0.4, 0.72, 0.008}}),
                      stroke({{0, 0.7, 0.004}, {0, 0.82, 0.045}, {0, 1.02, 0.004}}),
                      stroke({{0.2, 0.42, 0.004}, {0.42, 0.46, 0.018}}),
                      stroke({{0.2, 0.36, 0.004}, {0.4, 0.35, 0.018}}),
                      {{{0.23, 1.03}, {0.38, 1.0}, {0.36, 1.33}}}}),
            {.bone = head_bone, .material = markings});
  // On a higher layer than the markings. The eye slit is about half as thick as the sweep beneath
  // it, whose colour therefore shows as a border.
  kit.paint(mask,
            together({stroke({{0.1, 0.515, 0.006}, {0.21, 0.56, 0.028}, {0.33, 0.65, 0.005}}),
                      oval({0, 0.335}, {0.05, 0.04}, 6)}),
            {.bone = head_bone, .material = matte(0x1C0F1A), .layer = 2});
}

void hair_pins(Kit& kit, const Material& gold) {
  // Both pins start from one point behind the crown, where a topknot of size 1 sits, and end in a
  // ball. Mirroring gives four ends, two on each side.
  const auto pin = [](vec3 tip) {
    return blend(0.02F, {rod({0, 1.25, -0.28, 0.035}, {tip, 0.03F}), ball(tip, 0.075F)});
  };
  kit[kit.fix(head_bone, blend(0, {pin({0.8, 1.55, -0.4}), pin({0.82, 1.15, -0.5})}).mirrored(),
              gold, 1.8F)]
      .ink = 0.6F;
}

}  // namespace gates
