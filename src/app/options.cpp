/*
 * Binds the command line to the caller's Options through CLI11, which fills the fields during the
 * parse. The options are declared first, then parse runs the command and turns its exceptions into
 * an exit status. An empty result means that the program should go on.
 */
#include "app/options.h"

#include <sstream>

namespace gates {
namespace {

constexpr int bad_usage = 2;

glm::ivec2 parse_size(const std::string& text) {
  constexpr int smallest = 64;
  constexpr int largest = 8192;
  std::istringstream words(text);
  glm::ivec2 size{0};
  char cross = 0;
  words >> std::noskipws >> size.x >> cross >> size.y;
  // Blanks are not skipped, so "1280 x720" fails on its cross, and "1280x720p" fails because the p
  // is left unread. The clamp works on each axis: 9000x720 becomes 8192x720, differs, and is
  // refused.
  if (words.fail() || !words.eof() || cross != 'x' || size != glm::clamp(size, smallest, largest)) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192");
  }
  return size;
}

std::string check_address(const std::string& address) {
  // CLI11 takes an empty string from a check as success and other text as the error.
  return is_web_address(address) ? "" : "expected an http or https address";
}

}  // namespace

void add_save_and_size(CLI::App& command, Options& options) {
  command.add_option("--save", options.save_file, "Keep progress in this file")
      ->type_name("FILE")
      ->check([](const std::string& path) { return path.empty() ? "expected a file name" : ""; });
  command
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = parse_size(text); },
          "The size of the screen (1280x720)")
      ->type_name("WxH");
}

std::optional<int> parse(CLI::App& command, int count, const char* const* words) {
  try {
    command.parse(count, words);
    return {};
  } catch (const CLI::Success& request) {
    // Help and version requests arrive here. Success derives from ParseError, so it has to be
    // caught first.
    return command.exit(request);
  } catch (const CLI::ParseError& error) {
    std::cerr << command.get_name() << ": " << error.what() << '\n';
    return bad_usage;
  }
}

std::optional<int> parse_game_options(int count, const char* const* words, Options& options) {
  CLI::App command("Eighteen Gates: a one-on-one fighting game.", "eighteen-gates");
  command.set_version_flag("--version", "Eighteen Gates " GATES_VERSION);
  add_save_and_size(command, options);
  command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  command.add_flag("--debug-log", options.debug_log, "Write the debug log to standard output");
  command.add_option("--more-games-url", options.links.more_games, "What More Games opens")
      ->type_name("URL")
      ->check(check_address);
  command.add_option("--studio-url", options.links.studio, "What Our Website opens")
      ->type_name("URL")
      ->check(check_address);
  return parse(command, count, words);
}

}  // namespace gates
