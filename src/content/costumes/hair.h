#pragma once

#include "content/costumes/kit.h"

namespace gates {

// Combed back from the hairline, towards a point that lies in the direction `gather`.
void combed_hair(Kit& kit, const Material& hair, vec3 gather);
// Two locks that sweep from a parting and frame the face down to `length` below the eyes.
void fringe(Kit& kit, const Material& hair, float length);
void topknot(Kit& kit, const Material& hair, const Material& tie, float size = 1);
void ponytail(Kit& kit, const Material& hair, const Material& tie);
void braid(Kit& kit, const Material& hair, const Material& tie);
void long_hair(Kit& kit, const Material& hair, float length);
void matted_locks(Kit& kit, const Material& hair);
void mohawk(Kit& kit, const Material& hair);
void flame_hair(Kit& kit, const Material& hair, const Material& tips);
void mane(Kit& kit, const Material& hair);
void beard(Kit& kit, const Material& hair, float length);
void moustache(Kit& kit, const Material& hair, float size);

}  // namespace gates
