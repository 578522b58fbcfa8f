#pragma once

#include "content/costumes/kit.h"

namespace gates {

enum class Hands { fists, open, claws };

// The whole body below the head. Its skin is the kit's from here on.
Part body(Kit& kit, const Material& skin);
Part hands(Kit& kit, Hands shape, const Material& material);
// Inks the chest and stomach of a bare torso.
void muscle_lines(Kit& kit, Part flesh);
void spots(Kit& kit, Part flesh, const Material& material);
Part tail(Kit& kit, const Material& material, float thickness, float stiffness);

}  // namespace gates
