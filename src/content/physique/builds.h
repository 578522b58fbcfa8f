#pragma once

#include <string>

#include "content/physique/skeleton.h"
#include "roster/fighter.h"

// All that the build's sculptor and the running game share of a fighter.
namespace gates {

// The variants of a fighter's mesh.
enum class Expression : std::size_t { calm, fierce, hurt };

const Build& build_of(Fighter fighter);

// Sculpting takes seconds, so it is done when the game is built and the game reads the file.
inline std::string model_path(Fighter fighter) {
  return "models/" + std::string(short_name(fighter)) + ".mesh";
}

}  // namespace gates
