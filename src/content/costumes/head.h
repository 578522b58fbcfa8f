#pragma once

#include <optional>

#include "content/costumes/kit.h"

namespace gates {

// In the head's frame the chin is at a height of -0.12, the eyes at 0.5 and the crown at 1.1.

enum class Skull { man, woman, orc, cat, buffalo };

struct Face {
  Skull skull = Skull::man;
  float jaw = 1;     // width
  float cheeks = 0;  // -1 is gaunt and 1 is plump
  float nose = 1;
  float scowl = 0.5F;               // 0 is serene and 1 is furious
  Material eyes = matte(0x4A2A18);  // glowing ones have no pupil
  Material brows = matte(0x1E1420);
  std::optional<Material> lips{};
  bool eyes_closed = false;  // while calm
};

// The head with its ears, and a face in each expression.
Part head(Kit& kit, const Face& face);
void paint_features(Kit& kit, Part head, const Face& face);

void tusks(Kit& kit, const Material& material);
void horns(Kit& kit, const Material& material);
void nose_ring(Kit& kit, const Material& material);
void earrings(Kit& kit, const Material& material, float radius);

}  // namespace gates
