#pragma once

#include <string>

#include "content/fighters/moves.h"
#include "roster/fighter.h"

namespace gates {

class Kit;

// Everything that makes one fighter look and move as it does. They are all in cast.cpp.
struct Look {
  Fighter fighter;
  std::string_view epithet;
  Colour accent;  // behind its portrait
  Build build;
  Style style;
  void (*dress)(Kit&);
};

const Look& look_of(Fighter fighter);

// Sculpting takes seconds, so it is done when the game is built and the game reads the file.
inline std::string model_path(Fighter fighter) {
  return "models/" + std::string(short_name(fighter)) + ".mesh";
}

}  // namespace gates
