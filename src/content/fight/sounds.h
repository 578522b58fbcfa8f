#pragma once

#include "engine/resources.h"

namespace gates {

// The player's punch and the opponent's.
void add_sounds(Resources& resources);

}  // namespace gates
