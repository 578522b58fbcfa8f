/*
 * Runs one fight at three display rates and demands the same final report, then checks that the
 * pacer caps its frames after a long stall.
 */
#include "console.h"
#include "engine/frame_pacer.h"
#include "support/game.h"

namespace gates {
namespace {

using RefreshRate = Game;
using namespace std::chrono_literals;

TEST_F(RefreshRate, AFightComesOutTheSameOnAnyDisplay) {
  std::vector<std::string> endings;
  for (const int hertz : {30, 60, 144}) {
    launch();
    start_fight(4, 7);
    Bot bot(driver(), Bot::Kind::masher);
    FramePacer pacer;
    std::chrono::nanoseconds last = 0s;
    for (int refresh = 1; refresh <= 12 * hertz; ++refresh) {
      // Worked out from the refresh number, so that rounding does not add up at 144 hertz.
      const auto now = std::chrono::nanoseconds(1s) * refresh / hertz;
      for (int due = pacer.frames_due(now - std::exchange(last, now)); due > 0; --due) {
        bot.play_frame();
      }
      // Taken on every refresh, even with no frame due, so drawing must not affect the fight.
      driver().engine().snapshot();
    }
    endings.push_back(Console(driver(), {}).answer("prefs"));
  }
  EXPECT_THAT(endings, testing::Each(endings.front()));
}

TEST(Pacing, AStallIsNotMadeUpFor) {
  FramePacer pacer;
  EXPECT_EQ(pacer.frames_due(10s), 5);
  EXPECT_EQ(pacer.frames_due(10ms), 0);
  EXPECT_EQ(pacer.frames_due(pacer.until_next_frame()), 1);
}

}  // namespace
}  // namespace gates
