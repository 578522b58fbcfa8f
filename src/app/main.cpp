/*
 * Reads the options, takes the save lock, builds the platform and then the engine on top of it,
 * installs the game and runs it until the platform returns.
 */
#include <iostream>
#include <random>

#include "app/options.h"
#include "platform/files.h"
#include "platform/platform.h"

// As a function try block, this destroys the locals of the body, the engine and platform included,
// before the handler reports the error.
int main(int count, char** words) try {
  using namespace gates;
  Options options;
  if (const auto status = parse_game_options(count, words, options)) return *status;

  Log log(std::cerr, options.debug_log ? &std::cout : nullptr);
  // Before the window, so that a second copy opens none.
  std::optional<SaveLock> save;
  if (const auto path = options.save_file.empty() ? default_save_path() : options.save_file) {
    save.emplace(*path);
  }
  Platform platform({options.size, options.fullscreen}, log);
  Engine engine(platform, log, std::random_device()());
  if (save) {
    engine.keep_preferences_in(std::move(*save));
  } else {
    log.notice("there is no data folder to save in, so progress will not be kept");
  }
  install_game(engine.services(), options.links);
  platform.run(engine);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "eighteen-gates: " << error.what() << '\n';
  return 1;
}
