/*
 * Plays the same 90 frames of a fight with and without a pause and compares the two line by line.
 * Each line holds both states, both healths and the block-hold parameter, so a pause that shifts a
 * blow by one frame or alters its damage shows up.
 */
#include "match/health.h"
#include "support/sparring.h"

namespace gates {
namespace {

struct Exchange {
  const char* name;
  int roster_index, level;
  const char* button;  // held down from the start
  float health = 1;
  float block_hold_clock = 0;
};

class Pausing : public Sparring {
 protected:
  static constexpr int length = 90;

  // Both sides strike. Gives a line for each frame in which time passed.
  std::vector<std::string> play(const Exchange& exchange, int pause_at, int pause_length) {
    // Every run starts from a new launch, so nothing from the run before can enter the comparison.
    launch();
    spar(exchange.roster_index, exchange.level);
    driver().set_health(exchange.health, exchange.health);
    EnemyAI::counterforblockhold = exchange.block_hold_clock;
    enemy().aiAttacknumber = -0.3F;
    driver().down(exchange.button);

    std::vector<std::string> frames;
    for (int frame = 0; frame < length; ++frame) {
      if (frame == pause_at) driver().back();
      step();
      std::ostringstream line;
      line << player().state().name << ' ' << PlayerHealth::PlayerHealthnum << ' '
           << opponent().state().name << ' ' << AiHealth::AiHealthnum << ' '
           << opponent().get("blockholdhit");
      frames.push_back(line.str());
      // The frame in which the back key is pressed still gets its line. The paused frames and the
      // one that resumes get none, which keeps both runs at 90 lines.
      if (frame != pause_at) continue;
      step(pause_length);
      driver().back();
      step();
    }
    return frames;
  }
};

TEST_F(Pausing, AtAnyFrameOfABlowItChangesNothing) {
  for (const Exchange& exchange : {Exchange{"chest", 1, 1, "AttackPlayer1"},
                                   {"mouth", 5, 1, "AttackPlayer2"},
                                   {"left abs", 15, 1, "AttackPlayer1"},
                                   {"blocked by the player", 2, 4, "BlockPlayer"},
                                   {"blocked by the opponent", 1, 2, "AttackPlayer1", 1, 28},
                                   {"the last blow", 2, 1, "AttackPlayer2", 0.14F}}) {
    // No frame is numbered -1, so this run never pauses.
    const auto unpaused = play(exchange, -1, 0);
    for (int frame = 0; frame < length; ++frame) {
      // The pause lasts 0, 10 or 20 frames in turn: frame 4 gives 4 % 3 * 10 = 10. At 0 the fight
      // resumes at once.
      ASSERT_EQ(play(exchange, frame, frame % 3 * 10), unpaused) << exchange.name << ", " << frame;
    }
  }
}

}  // namespace
}  // namespace gates
