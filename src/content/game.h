#pragma once

#include <string>

#include "engine/services.h"

namespace gates {

// The two addresses that buttons open in the browser.
struct Links {
  std::string more_games = "https://example.org/storingvalue/apps/developer?id=marlowtide&hl=en";
  std::string studio = "https://example.org/";
};

// Adds every resource and scene of the game, and asks for the title screen.
void install_game(Services& services, const Links& links = {});

}  // namespace gates
