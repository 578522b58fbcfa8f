// Runs the real game from commands on standard input. ARCHITECTURE.md lists them.

#include <iostream>

#include "app/options.h"
#include "console.h"

#ifdef GATES_PLATFORM
#include "platform/offscreen.h"
#else
namespace gates {

// Lets the tool run in a build without the platform layer. Only "shot" needs a picture, and
// Console turns the exception into an error reply, so the session goes on.
struct Offscreen : Host {
  Offscreen(glm::ivec2 /*size*/, Log& /*log*/) {}
  static void take_picture(Engine& /*engine*/, const std::string& /*path*/) {
    throw std::runtime_error("this build has no renderer");
  }
};

}  // namespace gates
#endif

int main(int count, char** words) try {
  using namespace gates;
  Options options;
  std::uint32_t seed = 1;
  CLI::App command("Runs Eighteen Gates with no window and no clock, one command to a line.",
                   "playtest");
  add_save_and_size(command, options);
  command.add_option("--seed", seed, "For the random numbers")->type_name("N");
  // A status means that the program ends here, before any game is built.
  if (const auto status = parse(command, count, words)) return *status;

  Log log;
  // Each of these objects refers to ones above it, so they have to be destroyed in reverse order.
  Offscreen host(options.size, log);
  Driver driver(host, log, {options.save_file, options.size, seed});
  Console console(driver,
                  [&](const std::string& path) { host.take_picture(driver.engine(), path); });
  for (std::string line; std::getline(std::cin, line);) {
    // Flushed after each reply, so that a program on the other end of a pipe can read it before
    // sending its next command.
    std::cout << console.answer(line) << '\n' << std::flush;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return 1;
}
