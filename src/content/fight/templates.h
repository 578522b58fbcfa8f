#pragma once

#include "engine/resources.h"

namespace gates {

// Every fighter's user template and opponent template. The effects must have been added before.
void add_fighter_templates(Resources& resources);

}  // namespace gates
