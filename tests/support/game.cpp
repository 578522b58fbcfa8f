/*
 * Drives the whole game inside the test process. Each helper queues input or changes shared state
 * through the driver, then runs frames until the result can be seen. Input is handled only in a
 * later frame, so the helpers that press or pick end in settle. launch builds the driver that the
 * others reach through, and the fixture's constructor calls it first.
 */
#include "support/game.h"

#include "frontend/menus.h"
#include "frontend/opponent_grid.h"
#include "frontend/roster_screen.h"
#include "match/progress_store.h"
#include "opponent/enemy_ai.h"
#include "support/temporary_folder.h"

namespace gates {

std::optional<std::string> RecordingHost::read_asset(const std::string& name) {
  return contents_of(GATES_ASSET_DIR "/" + name);
}

void Game::launch(const Driver::Setup& setup) {
  // The old game is destroyed before the statics are reset, so nothing it does on its way out can
  // undo the resets.
  driver_.reset();
  // The fields that no script resets when it starts.
  characterselection::playercharcater = 0;
  levelselection::enemycharacter = levelselection::levelunlockednum = 0;
  Gamemanager::iswin = Gamemanager::islose = Gamemanager::ispause = false;
  EnemyAI::counterforblockhold = 0;
  Firstmenu::itisfirstmenu = false;
  driver_.emplace(host, log, setup);
}

bool Game::step_until(const std::function<bool()>& done, int frames) {
  for (; frames > 0 && !done(); --frames) step();
  // Asked once more, so that a condition met in the very last frame still counts.
  return done();
}

void Game::settle() {
  step(2);
  EXPECT_TRUE(step_until([this] { return !scene_name().starts_with("Loading"); }, 100));
  if (!driver().in_fight()) step(Touches::double_tap_frames);
}

void Game::press(std::string_view handler) {
  driver().tap(handler);
  settle();
}

void Game::press_back() {
  driver().back();
  settle();
}

void Game::pick_level(int level) {
  // The card's rectangle is in screen coordinates, while touch takes window pixels, so in_window
  // adds the screen's corner.
  const Rect card = driver().scene().find("Level " + std::to_string(level))->get<Widget>()->rect();
  driver().touch(driver().in_window(card.centre()));
  settle();
}

void Game::go_to(std::string_view scene_name) {
  driver().engine().services().scenes.load(scene_name);
  step();
}

void Game::start_fight(int roster_index, int level) {
  driver().fight(roster_index, level);
  step();
  ASSERT_TRUE(step_until([this] { return referee().touchcontrol.front()->shown(); }));
}

void Game::win() {
  driver().set_health(1, 0);
  ASSERT_TRUE(step_until([this] { return shown(Gamemanager::victory_results); }));
}

void Game::lose() {
  driver().set_health(0, 1);
  ASSERT_TRUE(step_until([this] { return shown(Gamemanager::revive_offer); }));
}

Game::Totals Game::totals() {
  return {prefs().get_int("totalcoin"), prefs().get_int("totalwhitestone"),
          prefs().get_int("totalbluestone"), prefs().get_int("totalyelllowstone")};
}

void Game::set_totals(const Totals& amounts) {
  for (std::size_t index = 0; index < amounts.size(); ++index) {
    // The array index is cast to Currency, so the order of Totals has to match that enum.
    prefs().set_int(storingvalue::key_of(static_cast<Currency>(index)), amounts[index]);
  }
}

}  // namespace gates
