/*
 * Runs the engine by hand: callers queue input or ask for a scene, and step then lets frames act
 * on it. Buttons are named by their handlers and pressed at their centres. The fingers that are
 * down are remembered between calls, so a release uses the same finger and point even if the
 * button has since moved or gone.
 */
#include "driver.h"

#include <algorithm>

#include "frontend/opponent_grid.h"
#include "frontend/roster_screen.h"
#include "match/health.h"

namespace gates {

Driver::Driver(Host& host, Log& log, const Setup& setup) : engine_(host, log, setup.seed) {
  // Saved progress and the window size are in place before the game is installed and runs its
  // first frame.
  if (!setup.save_file.empty()) engine_.keep_preferences_in(SaveLock(setup.save_file));
  engine_.services().device.window_size = setup.window_size;
  install_game(engine_.services());
  step();
}

void Driver::step(std::int64_t frames) {
  for (; frames > 0; --frames) engine_.step();
}

void Driver::down(std::string_view handler) {
  const auto reachable = reachable_buttons(scene());
  const auto found = std::ranges::find(reachable, handler,
                                       [](const auto& button) { return button->handler_name(); });
  if (found == reachable.end()) {
    throw std::invalid_argument("no button in reach calls " + std::string(handler));
  }
  // A button that is still held keeps its finger, which goes down anew.
  const auto finger = held_.try_emplace(std::string(handler), FingerDown{next_finger_++, {}}).first;
  // The point is taken afresh, as the button may have moved since an earlier press. A number spent
  // on a button already held is just skipped.
  finger->second.point = in_window(centre_of(**found));
  engine_.queue(finger->second);
}

void Driver::up(std::string_view handler) {
  const auto finger = held_.find(handler);
  if (finger == held_.end()) {
    throw std::invalid_argument("no finger is down on " + std::string(handler));
  }
  engine_.queue(FingerUp{finger->second.finger, finger->second.point});
  held_.erase(finger);
}

void Driver::tap(std::string_view handler) {
  // If the button is out of reach, this throws before anything is queued.
  down(handler);
  up(handler);
}

void Driver::touch(vec2 point) {
  // Finger 0 is free for this, since down() counts from 1, so a touch cannot clash with a held
  // button.
  engine_.queue(FingerDown{0, point});
  engine_.queue(FingerUp{0, point});
}

void Driver::fight(int roster_index, int level) {
  // Checked before the statics are written, so a refused request changes nothing.
  if (!fighter_at_roster_index(roster_index) || !fighter_at_level(level)) {
    throw std::invalid_argument("the roster index and the level are from 1 to 18");
  }
  characterselection::playercharcater = roster_index;
  levelselection::enemycharacter = level;
  levelselection::levelunlockednum = preferences().get_int("levelunlockednum");
  // A time scale left over from the scene before would otherwise carry into the fight.
  engine_.services().clock.time_scale = 1;
  engine_.services().scenes.load("level2");
}

void Driver::set_health(float player, float opponent) {
  if (!in_fight()) throw std::invalid_argument("there is no fight");
  PlayerHealth::PlayerHealthnum = player;
  AiHealth::AiHealthnum = opponent;
}

std::vector<std::string> Driver::buttons() {
  std::vector<std::string> handlers;
  for (const auto& button : reachable_buttons(scene())) {
    handlers.emplace_back(button->handler_name());
  }
  std::ranges::sort(handlers);
  return handlers;
}

std::vector<std::string> Driver::texts() {
  std::vector<std::string> shown;
  for (const auto& object : scene().objects()) {
    // A hidden object yields an empty reference, so its label is skipped by the same test as an
    // object with none.
    const auto label = object->shown() ? object->get<Label>() : Ref<Label>();
    if (label && !label->text.empty()) shown.push_back(label->text);
  }
  return shown;
}

}  // namespace gates
