#pragma once

#include <string_view>

#include "content/fighters/moves.h"
#include "content/physique/builds.h"

namespace gates {

// How one fighter is presented, and how it moves.
struct Look {
  Fighter fighter;
  std::string_view epithet;
  Colour accent;  // behind its portrait
  Style style;

  [[nodiscard]] const Build& build() const { return build_of(fighter); }
};

const Look& look_of(Fighter fighter);

}  // namespace gates
