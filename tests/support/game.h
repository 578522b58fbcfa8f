#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <sstream>

#include "bots.h"
#include "match/referee.h"

namespace gates {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Reads the real assets, and notes what would have been heard or opened.
class RecordingHost : public Host {
 public:
  std::vector<std::pair<const Sound*, float>> played;
  std::vector<std::string> links;

  std::optional<std::string> read_asset(const std::string& name) override;
  void play(const Sound& sound, float volume) override { played.emplace_back(&sound, volume); }
  void open_link(const std::string& address) override { links.push_back(address); }
};

// The whole game, on its title screen. A test fails if it leaves a script error behind.
class Game : public testing::Test {
 protected:
  Game() { launch(); }
  void TearDown() override { EXPECT_EQ(errors.str(), ""); }

  // As a new process would.
  void launch(const Driver::Setup& setup = {});
  Driver& driver() { return *driver_; }
  void step(int frames = 1) { driver().step(frames); }
  // False if it does not come true within that many frames.
  bool step_until(const std::function<bool()>& done, int frames = 3600);

  // Each runs on until the scene that it leads to is up, through any loading screen. In the
  // menus it also waits, so that the next press is not the second half of a double tap.
  void press(std::string_view handler);
  void press_back();
  void pick_level(int level);
  void go_to(std::string_view scene_name);

  // Up to the first frame with the controls shown.
  void start_fight(int roster_index, int level);
  // Brings a side down, and runs until its panel shows.
  void win();
  void lose();

  std::string scene_name() { return driver().scene().name(); }
  std::vector<std::string> buttons() { return driver().buttons(); }
  Preferences& prefs() { return driver().preferences(); }
  Clock& clock() { return driver().engine().services().clock; }
  Gamemanager& referee() { return driver().referee(); }
  bool shown(Gamemanager::Slot slot) { return referee().touchcontrol[slot]->shown(); }
  Animator& player() { return *driver().player().get<Animator>(); }
  Animator& opponent() { return *driver().opponent().get<Animator>(); }

  // Coins, then white, blue and yellow stones.
  using Totals = std::array<int, 4>;
  Totals totals();
  void set_totals(const Totals& amounts);

  RecordingHost host;
  std::ostringstream errors;
  Log log{errors};

 private:
  void settle();

  std::optional<Driver> driver_;
};

}  // namespace gates
