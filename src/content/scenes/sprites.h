#pragma once

#include <string>

#include "engine/resources.h"
#include "roster/fighter.h"

namespace gates {

// The pictures of "assets/ui", under "UI/" and their file's stem, and each fighter's portrait.
void add_sprites(Resources& resources);

inline std::string portrait_path(Fighter fighter) {
  return "Portraits/" + std::string(short_name(fighter));
}

}  // namespace gates
