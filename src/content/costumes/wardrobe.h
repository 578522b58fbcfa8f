#pragma once

#include "engine/mesh.h"
#include "roster/fighter.h"

namespace gates {

// Dresses the fighter's build from the kit, and meshes it. This takes seconds.
Mesh sculpt(Fighter fighter);

}  // namespace gates
