// A report on speed and memory. Each line's label gives the bar that it should stay under.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "bots.h"
#include "platform/offscreen.h"

namespace {

using namespace gates;
using RealTime = std::chrono::steady_clock;

constexpr std::string_view first_picture_flag = "--only-the-first-picture";
constexpr int countdown_frames = 125;

// As in the game, portraits are drawn behind the loading screens.
struct PreparingHost : Offscreen {
  using Offscreen::Offscreen;
  bool prepare(const Sprite& sprite) override { return renderer().prepare(sprite); }
};

// The order of the members matters: driver keeps using host and log, so they are built before it
// and destroyed after it.
struct Game {
  Log log;
  PreparingHost host{{1280, 720}, log};
  Driver driver{host, log, {}};

  DrawCounts draw() {
    const DrawCounts cost = host.renderer().draw(driver.engine().snapshot());
    Renderer::finish();
    return cost;
  }

  void begin_fight(int roster_index, int level) {
    driver.fight(roster_index, level);
    driver.step(countdown_frames);
  }
};

// Both sides keep attacking and neither falls.
void play_busy_frame(Game& game, Bot& bot) {
  game.driver.set_health(0.7F, 0.7F);
  bot.play_frame();
}

double heap_kilobytes() {
  const auto heap = mallinfo2();
  // uordblks leaves out blocks that malloc maps directly, and hblkhd counts those, so large
  // allocations are not missed.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

double peak_megabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    // VmHWM is the peak resident size in kilobytes. It covers the whole process so far, so
    // benchmarks that ran earlier count towards it too.
    if (word == "VmHWM:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

void game_frame(benchmark::State& state) {
  Game game;
  game.begin_fight(1, 4);
  Bot bot(game.driver, Bot::Kind::masher);
  while (state.KeepRunning()) play_busy_frame(game, bot);
  state.SetLabel("bar: 30 us");
}

// Its arguments are the roster index and the level.
void drawn_frame(benchmark::State& state) {
  Game game;
  game.begin_fight(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Bot bot(game.driver, Bot::Kind::masher);
  // The first draw stays outside the timed loop, but its counts still enter the maximum.
  DrawCounts most = game.draw();
  while (state.KeepRunning()) {
    play_busy_frame(game, bot);
    const DrawCounts cost = game.draw();
    // Each count keeps its own maximum, so the two reported figures may come from different
    // frames.
    most = {std::max(most.draw_calls, cost.draw_calls), std::max(most.triangles, cost.triangles)};
  }
  state.counters = {{"draw_calls", most.draw_calls},
                    {"triangles", most.triangles},
                    {"peak_MB", peak_megabytes()}};
  state.SetLabel("bars: 33 ms, 60 calls, 100k triangles, 230 MB");
}

void launch(benchmark::State& state) {
  // The link leads to the running program, so the child is this same benchmark. The flag makes its
  // main draw one picture and exit.
  std::string self = "/proc/self/exe";
  std::string flag(first_picture_flag);
  const std::array<char*, 3> words{self.data(), flag.data(), nullptr};
  while (state.KeepRunning()) {
    pid_t child = 0;
    // Starts as a failure, so a spawn that does not work is reported as well. Only a child that
    // exits with 0 clears it.
    int status = 1;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, words.data(), environ) == 0) {
      waitpid(child, &status, 0);
    }
    if (status != 0) state.SkipWithError("the game did not start");
  }
  state.SetLabel("bar: 700 ms");
}

// Through every scene and past every fighter, each seen for the first time.
void longest_frame(benchmark::State& state) {
  while (state.KeepRunning()) {
    Game game;
    game.draw();
    std::chrono::duration<double> longest{};
    const auto run = [&](int frames) {
      // A loading screen prolongs the run past the count. If it is still up after run(3), frames
      // goes below zero and the loop goes on until another scene shows.
      for (; frames > 0 || game.driver.scene().name().starts_with("Loading"); --frames) {
        const auto start = RealTime::now();
        game.driver.step();
        game.draw();
        // The time covers both the step and the draw, and only the worst frame is kept.
        longest = std::max<std::chrono::duration<double>>(longest, RealTime::now() - start);
      }
    };
    const auto tap_each = [&](const std::vector<std::string_view>& handlers) {
      for (const auto handler : handlers) {
        game.driver.tap(handler);
        run(3);
      }
    };
    tap_each({"gotoStartmenu", "gotoupcomingplayerinfo", "gotoubpcomingcgaracterpage", "finalMenu",
              "gotohelp", "gotostory", "gotomenu", "gotocredit", "gotomenu",
              "gotocharacterselection"});
    // Eighteen taps on one button: 18 cannot become a string_view, so the braces pick the vector's
    // count-and-value constructor.
    tap_each({18, "nextcharacter"});
    tap_each({"gotostore", "gotoshop", "gotolevelselection", "nextbutton", "previousbutton"});
    // A fixed pixel, which fits only the 1280 by 720 window that the host and the default Setup
    // share.
    game.driver.touch({280, 180});
    run(3);
    run(countdown_frames);
    game.driver.set_health(1, 0);
    run(280);
    tap_each({"okayclick"});
    // Reports the longest single frame as the iteration's time, which is why the benchmark is
    // registered with UseManualTime.
    state.SetIterationTime(longest.count());
  }
  state.SetLabel("bar: 150 ms");
}

// The first round loads every fighter and fills the caches; growth is what later ones add.
void growth_over_100_fights(benchmark::State& state) {
  Game game;
  const auto fight = [&](int number) {
    // Both numbers stay within 1 to 18. Fight 1 gives roster index 2 and level 6. As 5 and 18
    // share no factor, any 18 fights in a row meet every level once. Fights 36 and 108 both give 1
    // and 1, so the two heap readings follow the same pairing.
    game.begin_fight(number % 18 + 1, number * 5 % 18 + 1);
    Bot bot(game.driver, Bot::Kind::masher);
    for (int frame = 0; frame < 600; ++frame) {
      // Halfway through, the opponent is brought down, so each fight also covers 300 frames from
      // the defeat onwards.
      if (frame == 300) game.driver.set_health(1, 0);
      bot.play_frame();
      // Draws at frames 20, 170, 320 and 470 only, enough to include the renderer's memory without
      // drawing all 600.
      if (frame % 150 == 20) game.draw();
    }
  };
  for (int number = 1; number <= 36; ++number) fight(number);
  const double before = heap_kilobytes();
  while (state.KeepRunning()) {
    for (int number = 9; number <= 108; ++number) fight(number);  // It ends with the same pair.
  }
  state.counters["growth_kB"] = heap_kilobytes() - before;
  state.SetLabel("bar: none");
}

void growth_over_10_minutes_of_victory(benchmark::State& state) {
  Game game;
  game.begin_fight(1, 1);
  game.driver.set_health(1, 0);
  const auto wait = [&](int seconds) {
    for (; seconds > 0; --seconds) {
      // Sixty frames make one second of play, and only the last of them is drawn. Ten minutes are
      // thus 36000 steps and 600 pictures.
      game.driver.step(60);
      game.draw();
    }
  };
  // What the victory itself allocates in its first twenty seconds is left out of the growth.
  wait(20);
  const double before = heap_kilobytes();
  while (state.KeepRunning()) wait(600);
  state.counters["growth_kB"] = heap_kilobytes() - before;
  state.SetLabel("bar: none");
}

BENCHMARK(game_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawn_frame)
    ->Args({1, 4})
    ->Args({4, 16})
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(launch)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(longest_frame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// One iteration, because the counter is the growth over the whole loop: a second pass would make
// it 200 fights.
BENCHMARK(growth_over_100_fights)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(growth_over_10_minutes_of_victory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int count, char** words) try {
  // Tested before the library sees the arguments, since it would report this flag as unrecognized.
  if (count == 2 && words[1] == first_picture_flag) {
    Game game;
    game.draw();
    std::_Exit(0);  // Closing down is no part of the launch.
  }
  benchmark::Initialize(&count, words);
  if (benchmark::ReportUnrecognizedArguments(count, words)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "benchmark: " << error.what() << '\n';
  return 1;
}
