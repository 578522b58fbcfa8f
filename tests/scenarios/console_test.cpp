/*
 * Sends text commands to the console and reads its JSON replies: a refused command must give an
 * error and leave the frame count alone, and later commands must still work.
 */
#include "console.h"

#include <nlohmann/json.hpp>

#include "support/game.h"

namespace gates {
namespace {

using Playtest = Game;

TEST_F(Playtest, RefusalsChangeNothingAndTheToolGoesOn) {
  // The picture writer fails on purpose, so "shot a.png" is refused although it is well formed.
  Console console(driver(),
                  [](const std::string& /*path*/) { throw std::runtime_error("no picture"); });
  for (const char* line :
       {"", "dance", "step", "step -1", "step 1 2", "step x", "tap yesclick", "up BlockPlayer",
        "touch 1", "fight 0 1", "fight 1 19", "health 1 1", "shot", "shot a.png", "tap \xFF"}) {
    // The parser throws on malformed text, so even the reply to the invalid UTF-8 byte in the last
    // command has to be proper JSON.
    const auto reply = nlohmann::json::parse(console.answer(line));
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_TRUE(reply["error"].is_string());
    EXPECT_EQ(reply["frame"], 1);
  }
  for (const char* line :
       {"fight 1 4", "step 125", "health 0.93 1", "down BlockPlayer", "step 1"}) {
    console.answer(line);
  }
  const auto reply = nlohmann::json::parse(console.answer("prefs"));
  EXPECT_EQ(reply["ok"], true);
  EXPECT_EQ(reply["prefs"]["Mitra_attack"], 0.6);
  EXPECT_EQ(
      reply["fight"]["player"].dump(),
      R"json({"health":0.93,"name":"MitraUser(Clone)","position":[-2.4,0.0,2.0],"state":"block"})json");
  EXPECT_EQ(reply["fight"]["opponent"]["requests"].dump(), R"(["R_shoulderAttack"])");
}

}  // namespace
}  // namespace gates
