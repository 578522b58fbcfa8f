/*
 * Declares the pieces worn on a fighter's head; each takes the Kit by reference and returns
 * nothing, so an outfit calls it for its effect on the Kit and gets no Part back to paint.
 */
#pragma once

#include "content/costumes/kit.h"

namespace gates {

// Covers the head but for the eyes.
void hood(Kit& kit, const Material& cloth, const Material& mask);
void circlet(Kit& kit, const Material& gold, const Material& jewel);
void crown(Kit& kit, const Material& gold, const Material& jewel, float radius, float height);
void helm(Kit& kit, const Material& plate, const Material& trim);
void crest(Kit& kit, const Material& plume);
void helm_wings(Kit& kit, const Material& feathers);
void turban(Kit& kit, const Material& cloth, const Material& gold, const Material& jewel);
void fox_mask(Kit& kit, const Material& porcelain, const Material& markings);
void hair_pins(Kit& kit, const Material& gold);

}  // namespace gates
