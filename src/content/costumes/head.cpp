/*
 * Models the head and the things that grow from or hang on it. head() picks a skull by type,
 * blends in one ear, mirrors the half, fixes it to the head bone in the kit's skin and then has
 * the features painted on that part. The other functions add separate parts to the same bone at
 * fixed places, so they rely on the proportions of the skulls here.
 */
#include "content/costumes/head.h"

namespace gates {
namespace {

Shape cranium() { return egg({0, 0.62, 0}, {0.43, 0.47, 0.49}); }

// A larger size makes the nose stand out further and thickens its tip; width moves and swells the
// nostril alone.
Shape nose(float size, float width) {
  return blend(0.03F, {rod({0, 0.53, 0.44, 0.032}, {0, 0.325, 0.48F + 0.07F * size, 0.045F * size}),
                       ball({0.048F * width, 0.3, 0.485}, 0.04F * width)});
}

// The left half of each skull is enough.
Shape man(const Face& face) {
  const float jaw = face.jaw;
  // The jaw scales only sideways. Cheeks change the half width of the lower face from 0.24 at -1,
  // through 0.33, to 0.42 at 1.
  const Shape mass =
      blend(0.1F, {cranium(), egg({0, 0.3, 0.13}, {0.33F + 0.09F * face.cheeks, 0.38, 0.35}),
                   rod({0.25F * jaw, 0.17, 0.02, 0.1}, {0.06F * jaw, -0.02, 0.35, 0.095}),
                   ball({0.22, 0.38, 0.27}, 0.12F)});
  const Shape brow = rod({0.04, 0.61, 0.42, 0.065}, {0.27, 0.64, 0.32, 0.06});
  // The features are joined with smaller blends than the mass, so that they stay distinct.
  return blend(0.04F, {blend(0.06F, {mass, brow}), nose(face.nose, face.nose * 1.1F)});
}

Shape woman(const Face& face) {
  // Uses the jaw and nose of the face but ignores the cheeks.
  const Shape mass =
      blend(0.13F, {cranium(), egg({0, 0.34, 0.13}, {0.32, 0.34, 0.335}),
                    rod({0.19F * face.jaw, 0.22, 0.05, 0.09}, {0.01, 0.02, 0.33, 0.065})});
  return blend(0.05F, {mass, nose(0.62F * face.nose, 0.6F)});
}

Shape orc(const Face& face) {
  const Shape mass = blend(
      0.12F, {egg({0, 0.58, -0.03}, {0.42, 0.42, 0.48}), egg({0, 0.32, 0.15}, {0.39, 0.32, 0.36}),
              block({0, 0.07, 0.22}, {0.35F * face.jaw, 0.19, 0.34}, 0.17F)});
  const Shape brow = rod({0.03, 0.6, 0.42, 0.085}, {0.29, 0.68, 0.3, 0.085});
  const Shape snout =
      blend(0.04F, {ball({0, 0.38, 0.52}, 0.07F), ball({0.09, 0.345, 0.49}, 0.06F)});
  return blend(0.05F, {mass, brow, snout});
}

Shape cat(const Face& face) {
  // Starts from the woman's skull, so jaw and nose still count, and adds a muzzle and a tuft at
  // the cheek.
  return blend(0.08F, {woman(face), egg({0.05, 0.24, 0.42}, {0.12, 0.11, 0.13}),
                       rod({0.25, 0.33, 0.1, 0.13}, {0.5, 0.18, 0, 0.02})});
}

// Takes no face: jaw, cheeks and nose have no effect on a buffalo.
Shape buffalo() {
  const Shape muzzle = block({0, 0.13, 0.72}, {0.27, 0.2, 0.22}, 0.16F, {14, 0, 0});
  const Shape mass = blend(0.16F, {egg({0, 0.56, 0}, {0.46, 0.48, 0.5}),
                                   rod({0, 0.42, 0.2, 0.29}, {0, 0.18, 0.65, 0.21}), muzzle,
                                   rod({0.14, 0.14, 0.05, 0.2}, {0.04, -0.06, 0.6, 0.13})});
  return blend(0.06F, {mass, rod({0.1, 0.68, 0.42, 0.08}, {0.35, 0.77, 0.24, 0.08})});
}

Shape skull_of(const Face& face) {
  switch (face.skull) {
    case Skull::woman: return woman(face);
    case Skull::orc: return orc(face);
    case Skull::cat: return cat(face);
    case Skull::buffalo: return buffalo();
    // Leaves the switch for the return below, so the function returns a value on each path. Having
    // no default lets a compiler warn about a skull that was not handled.
    case Skull::man: break;
  }
  return man(face);
}

Shape ear_of(Skull skull) {
  const auto pointed = [](vec3 root, vec3 tip, float width) {
    // Full width for the first 0.4 of the way, then tapering to the tip, and flattened to half
    // from front to back.
    return strand({{root, width}, {glm::mix(root, tip, 0.4F), width}, {tip, 0.035F}}, {1, 1, 0.5});
  };
  switch (skull) {
    case Skull::orc: return pointed({0.38, 0.45, -0.02}, {0.8, 0.7, -0.18}, 0.12F);
    case Skull::cat: return pointed({0.26, 0.92, 0.06}, {0.45, 1.45, 0.06}, 0.19F);
    case Skull::buffalo: return pointed({0.4, 0.52, -0.05}, {0.98, 0.32, -0.05}, 0.15F);
    default:
      return egg({0.42, 0.43, 0}, {0.05, 0.125, 0.085}, {-12, -22, -8})
          .without(ball({0.5, 0.43, 0.04}, 0.06F));
  }
}

}  // namespace

Part head(Kit& kit, const Face& face) {
  // The ear is joined before mirroring, so one ear makes the pair.
  const Shape shape = blend(0.03F, {skull_of(face), ear_of(face.skull)}).mirrored();
  const Part part = kit.fix(head_bone, shape, kit.skin, 3);
  kit[part].heart = kit.on(head_bone, vec3(0, 0.3, -0.1));
  kit[part].ink = 0.8F;
  paint_features(kit, part, face);
  return part;
}

void tusks(Kit& kit, const Material& material) {
  // Rooted at the lower lip and curving forwards and up, so that the tusks stand in front of the
  // mouth.
  const Shape tusk =
      strand({{0.19, 0.1, 0.5, 0.062}, {0.24, 0.22, 0.6, 0.05}, {0.27, 0.38, 0.6, 0.018}});
  kit[kit.fix(head_bone, tusk.mirrored(), material, 2)].ink = 0.6F;
}

void horns(Kit& kit, const Material& material) {
  const Shape horn = strand({{0.15, 0.92, 0.05, 0.2},
                             {0.7, 0.92, -0.05, 0.19},
                             {1.25, 1.05, 0, 0.145},
                             {1.45, 1.45, 0.22, 0.09},
                             {1.2, 1.8, 0.45, 0.02}});
  const Part part = kit.fix(head_bone, horn.mirrored(), material);
  // Darkens only what lies above 1.42, the upturned ends of the horns.
  kit.band(part, head_bone, 1.42F, 1.9F, material.shade(0.35F));
}

void nose_ring(Kit& kit, const Material& material) {
  // The depth of 0.97 fits the buffalo's long muzzle. On the other skulls the ring would hang
  // clear of the face.
  kit[kit.fix(head_bone, ring(0.15F, 0.035F).at({0, 0.02, 0.97}, {80, 0, 0}), material, 1.8F)].ink =
      0.6F;
}

void earrings(Kit& kit, const Material& material, float radius) {
  // The centre drops by the radius, so the top of the hoop stays at the lobe's height of 0.33: a
  // radius of 0.1 puts the centre at 0.23. Larger hoops also sit further out and are thicker.
  const Shape hoop = ring(radius, 0.018F + radius * 0.16F)
                         .at({0.45F + radius * 0.3F, 0.33F - radius, 0.02}, {90, 50, 0});
  kit[kit.fix(head_bone, hoop.mirrored(), material, 1.8F)].ink = 0.5F;
}

}  // namespace gates
