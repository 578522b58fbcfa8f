#pragma once

#include "engine/resources.h"

namespace gates {

// The seven hit effects' templates and meshes under "Effects/", and the wind-up's warning mark.
void add_effects(Resources& resources);

}  // namespace gates
