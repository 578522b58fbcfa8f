#pragma once

#include <optional>

#include "content/costumes/kit.h"

namespace gates {

struct Trousers {
  float length = 0.9F;  // 0.5 ends at the knee and 1 at the ankle
  float bag = 0.12F;    // how far they stand off the leg
  float flare = 0;      // the same at the hem; with 0 they are gathered into a cuff
  std::optional<Material> trim{};
};

struct Shirt {
  float sleeve = 0;       // 0 is none, 0.5 ends at the elbow and 1 at the wrist
  float neckline = 2.1F;  // the height that its V comes down to
  float hem = 0.3F;
  std::optional<Material> trim{};
};

Part trousers(Kit& kit, const Material& cloth, const Trousers& cut);
Part shirt(Kit& kit, const Material& cloth, const Shirt& cut);
void skirt(Kit& kit, Part over, const Material& cloth, const Material& trim, float length);
// Cloth over the left shoulder and round the right side.
void shoulder_drape(Kit& kit, const Material& cloth, const Material& trim);
void wide_sleeves(Kit& kit, const Material& cloth, const Material& trim);
// A strap from the right shoulder to the left hip, or with `crossed` both ways.
void strap(Kit& kit, const Material& leather, bool crossed);
Part belt(Kit& kit, const Material& material, float height);
// A belt of cloth, knotted at the side, whose ends fly.
void sash(Kit& kit, const Material& cloth, float length);
// A panel that hangs from the belt: in front for a `side` of 1, behind for -1.
void apron(Kit& kit, const Material& cloth, const Material& trim, float length, float side);
void scarf(Kit& kit, const Material& cloth);
void cape(Kit& kit, const Material& cloth, const Material& trim, float length);
// Bandages round a forearm or a shin, from `start` of the way down it to its end.
void wraps(Kit& kit, Bone bone, const Material& cloth, float start);
void shoes(Kit& kit, const Material& material);

}  // namespace gates
