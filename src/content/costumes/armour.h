#pragma once

#include <optional>

#include "content/costumes/kit.h"

namespace gates {

// A suit's two metals.
struct Plate {
  Material face;
  Material trim;
};

struct Pauldrons {
  float size = 1;
  int lames = 2;
  std::optional<Material> spikes{};
  bool right_only = false;  // the side that the camera sees
};

// From the height `hem` of the torso up to the collar, with a jewel over the heart.
void breastplate(Kit& kit, const Plate& plate, const Material& jewel, float hem);
void pauldrons(Kit& kit, const Plate& plate, const Pauldrons& cut);
// A skirt of plates, on a lining of the same cloth as the trousers that it lies `over`.
void tassets(Kit& kit, Part over, const Plate& plate, float length);
void bracers(Kit& kit, const Plate& plate);
void greaves(Kit& kit, const Plate& plate);
// Studs or spikes on the outside of the forearms.
void arm_studs(Kit& kit, const Material& material, float length);
// Paints rows of rings on a shirt.
void mail_links(Kit& kit, Part shirt, const Material& links);
void rib_armour(Kit& kit, const Material& bone);
void buckle(Kit& kit, const Material& gold, const Material& jewel, float radius);

// A ring round a limb, `down` of the way along its bone.
void bangles(Kit& kit, Bone bone, const Material& gold, float down, float width);
void beads(Kit& kit, const Material& material, float radius, float lowest);
void collar(Kit& kit, const Material& gold, const Material& inlay);
// A ring that stands behind the shoulders.
void back_ring(Kit& kit, const Material& gold);

}  // namespace gates
