/*
 * Checks the command-line parser from both ends: good options fill `Options` and return nothing,
 * and a bad one returns 2 with a single line on stderr.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace gates {
namespace {

// Puts a program name in front, as the first argument of a real command line is not an option.
std::optional<int> parse_words(std::vector<const char*> words, Options& options) {
  words.insert(words.begin(), "eighteen-gates");
  return parse_game_options(static_cast<int>(words.size()), words.data(), options);
}

TEST(CommandLine, GoodOptionsAreTaken) {
  Options options;
  EXPECT_EQ(parse_words({"--size", "800x480", "--save", "a.json", "--debug-log", "--studio-url",
                         "http://a.example/b?c"},
                        options),
            std::nullopt);
  EXPECT_EQ(options.size, glm::ivec2(800, 480));
  EXPECT_EQ(options.save_file, "a.json");
  EXPECT_EQ(options.links.studio, "http://a.example/b?c");
  EXPECT_TRUE(options.debug_log);
}

// The cases cover a missing height, a zero size, trailing text, a number too big for a 32-bit int,
// a missing value, an unknown option, and links with a wrong scheme, a space or no host. Each
// starts with fresh options, and its last word labels a failure.
TEST(CommandLine, ABadOptionGetsOneLineAndAFailure) {
  const std::vector<std::vector<const char*>> cases{{"--size", "800"},
                                                    {"--size", "0x0"},
                                                    {"--size", "800x480x"},
                                                    {"--size", "99999999999x1"},
                                                    {"--save"},
                                                    {"--what"},
                                                    {"--studio-url", "file:///etc/passwd"},
                                                    {"--more-games-url", "https://a b"},
                                                    {"--more-games-url", "https:///x"}};
  for (const auto& words : cases) {
    Options options;
    testing::internal::CaptureStderr();
    EXPECT_EQ(parse_words(words, options), 2) << words.back();
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << words.back();
  }
}

}  // namespace
}  // namespace gates
