/*
 * Plays whole fights with bots, and minutes of fighting with scripted taps, to hold the difficulty
 * within bounds for every fighter at every level. Outcomes come from Bot::play_out; the opponent's
 * activity comes from attacks_in_a_minute, which keeps both sides at full health and lists the
 * attacks as they begin. Random taps are seeded with the level, so a failure can be repeated.
 */
#include <random>
#include <set>

#include "opponent/attack_schedule.h"
#include "support/game.h"

namespace gates {
namespace {

// At first-launch stats, for every pair of fighters.
class Balance : public Game {
 protected:
  Bot::Outcome play(Bot::Kind kind, int roster_index, int level) {
    driver().fight(roster_index, level);
    return Bot(driver(), kind).play_out();
  }

  // The opponent's attacks in a minute of a fight in which nobody falls. `act` comes before each
  // frame.
  std::vector<std::string_view> attacks_in_a_minute(const std::function<void(int frame)>& act) {
    std::vector<std::string_view> attacks;
    const Animator& machine = opponent();
    for (int frame = 0; frame < 3600; ++frame) {
      // Taken before the step, so that an attack is listed on the frame it starts and not again
      // while its tag lasts.
      const bool was_attacking = machine.tagged("attack");
      driver().set_health(1, 1);
      act(frame);
      step();
      if (machine.tagged("attack") && !was_attacking) attacks.push_back(machine.state().name);
    }
    return attacks;
  }

  static bool is_easy(int level) { return level <= 3 || level == 5; }
};

class BalanceAtLevel : public Balance, public testing::WithParamInterface<int> {};

TEST_P(BalanceAtLevel, IdlingLosesGuardingWinsAndThreeStarsCanBeHad) {
  float quickest = 1e9F;
  for (int roster_index = 1; roster_index <= fighter_count; ++roster_index) {
    SCOPED_TRACE(roster_index);
    EXPECT_TRUE(play(Bot::Kind::idle, roster_index, GetParam()).lost);
    const Bot::Outcome guarded = play(Bot::Kind::guard, roster_index, GetParam());
    EXPECT_TRUE(guarded.won);
    // The time limit applies to the fastest guarding fighter at this level, not to all of them.
    quickest = std::min(quickest, guarded.seconds);
    EXPECT_TRUE(!is_easy(GetParam()) || play(Bot::Kind::masher, roster_index, GetParam()).won);
  }
  EXPECT_LT(quickest, 50);
}

TEST_P(BalanceAtLevel, NoTappingLocksTheOpponentOut) {
  std::mt19937 dice(GetParam());
  for (int roster_index = 1; roster_index <= fighter_count; ++roster_index) {
    // Frames between taps, which are up to a third more or fewer; and which buttons.
    for (const auto& [gap, buttons] : {std::pair{6U, "12"}, {12U, "1"}, {30U, "2"}}) {
      start_fight(roster_index, GetParam());
      const auto tap = [&, gap = gap, buttons = std::string(buttons), next = 0](int frame) mutable {
        if (frame < next) return;
        driver().tap(std::string("AttackPlayer") + buttons[dice() % buttons.size()]);
        // With unsigned division a gap of 6 gives 4 + (0 to 4), so 4 to 8 frames; 12 gives 8 to 16
        // and 30 gives 20 to 40.
        next += static_cast<int>(gap * 2 / 3 + dice() % (gap * 2 / 3 + 1));
      };
      // Twelve attacks in 3600 frames is one every five seconds on average.
      EXPECT_GE(attacks_in_a_minute(tap).size(), 12) << roster_index << ", every " << gap;
    }
  }
}

TEST_F(Balance, NoEvenRhythmLocksItOutEither) {
  for (int gap = 3; gap <= 30; ++gap) {
    start_fight(5, 18);
    const auto tap = [&](int frame) {
      if (frame % gap == 0) driver().tap("AttackPlayer1");
    };
    EXPECT_GE(attacks_in_a_minute(tap).size(), 12) << "every " << gap;
  }
}

TEST_P(BalanceAtLevel, ABlockerMeetsAllFourAttacksAndOnlyThoseThatWereJustAskedFor) {
  constexpr std::array wind_ups{"windup_R_shoulder", "windup_L_shoulder", "windup_chest",
                                "windup_mouth"};
  for (int roster_index = 1; roster_index <= fighter_count; ++roster_index) {
    SCOPED_TRACE(roster_index);
    start_fight(roster_index, GetParam());
    driver().down("BlockPlayer");
    // Far enough back that an attack beginning in frame 0 without a request fails: 0 + 99 is more
    // than 30.
    std::array asked_in{-99, -99, -99, -99};
    const auto attacks = attacks_in_a_minute([&](int frame) {
      for (std::size_t index = 0; index < asked_in.size(); ++index) {
        // The two arrays are matched by index, so `wind_ups` must keep the order of
        // attack_parameters.
        if (opponent().get(attack_parameters[index]) != 0) asked_in[index] = frame;
        // A layer time of zero marks the first frame of the wind-up; later frames of it may lie
        // more than 30 after the request.
        const bool begins =
            opponent().in(wind_ups[index]) && opponent().layers().back().time == Ticks{};
        EXPECT_TRUE(!begins || frame - asked_in[index] <= 30) << "frame " << frame;
      }
    });
    EXPECT_EQ(std::set(attacks.begin(), attacks.end()).size(), 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Ladder, BalanceAtLevel, testing::Range(1, fighter_count + 1));

TEST_F(Balance, MashingWithAFreeFighterLosesManyButNotAllOfTheHarderFights) {
  int fought = 0;
  int lost = 0;
  for (int level = 1; level <= fighter_count; ++level) {
    // The easy levels 1, 2, 3 and 5 drop out through the loop condition, leaving 14 levels of 6
    // fighters, or 84 fights. The bounds below are a third and five sixths of that.
    for (int roster_index = 1; roster_index <= 6 && !is_easy(level); ++roster_index, ++fought) {
      lost += play(Bot::Kind::masher, roster_index, level).lost ? 1 : 0;
    }
  }
  EXPECT_EQ(fought, 84);
  EXPECT_GE(lost, 28);
  EXPECT_LE(lost, 70);
}

}  // namespace
}  // namespace gates
