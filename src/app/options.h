#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "content/game.h"

namespace gates {

struct Options {
  std::string save_file;  // empty for the user's data folder
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool debug_log = false;
  Links links;
};

// The two options that the game shares with its tools.
void add_save_and_size(CLI::App& command, Options& options);

// Each gives the exit status if the program is to end here: after help, or after a bad option.
std::optional<int> parse(CLI::App& command, int count, const char* const* words);
std::optional<int> parse_game_options(int count, const char* const* words, Options& options);

}  // namespace gates
