/*
 * Copies each side's health number to its bar every frame and raises that side's death flag once,
 * when the bar has sunk to about 0.11, unless the clock stands still.
 */
#include "match/health.h"

namespace gates {

void AiHealth::on_start() {
  AiHealthnum = 1;
  isenemydied = false;
  AiHealthBar = scene().find("aihealthbar")->get<Image>();
}

void AiHealth::on_frame() {
  AiHealthBar->set_fill(AiHealthnum);
  if (clock().stands_still()) return;
  // A fill equal to death_threshold is enough here; PlayerHealth needs less than it.
  if (AiHealthBar->fill() <= death_threshold && counter == 0) {
    isenemydied = true;
    counter = 1;
  }
}

void PlayerHealth::restore() {
  PlayerHealthnum = 1;
  isplayerdied = false;
  counter = 0;
}

void PlayerHealth::on_start() {
  restore();
  PlayerHealthBar = scene().find("playerhealthbar")->get<Image>();
}

void PlayerHealth::on_frame() {
  PlayerHealthBar->set_fill(PlayerHealthnum);
  if (clock().stands_still()) return;
  if (PlayerHealthBar->fill() < death_threshold && counter == 0) {
    isplayerdied = true;
    counter = 1;
  }
}

}  // namespace gates
