/*
 * Draws Ready, then Fight, across the whole screen while startTimer steps from 1 to below 0 at
 * one-second intervals, then opens fightStart.
 */
#include "match/countdown.h"

#include <utility>

#include "engine/gui.h"

namespace gates {

void StartTimer::on_create() {
  startTimerTexture = {resources().find_sprite("UI/starttimer/Ready"),
                       resources().find_sprite("UI/starttimer/Fight")};
  fightStart = false;
  startTimer = 1;
  wait = false;
}

void StartTimer::on_gui(Gui& gui) {
  fightStart = startTimer < 0;
  if (fightStart) return;
  // wait keeps a single Timer pending, however often on_gui runs within its second.
  if (!std::exchange(wait, true)) start(Timer());
  gui.draw({vec2(0), device().screen_size()}, startTimerTexture[startTimer == 1 ? 0 : 1],
           Fit::stretch);
}

Routine StartTimer::Timer() {
  co_await seconds(1);
  --startTimer;
  wait = false;
}

}  // namespace gates
