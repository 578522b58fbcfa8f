#pragma once

#include "engine/script.h"

namespace gates {

// Where a level lies on the grid. The pairs are divisors of the screen's width and height.
struct GridCell {
  static constexpr vec2 button_size{7.9F, 4.6F};
  static constexpr vec2 lock_size{11, 8};

  int page;
  vec2 button_corner;
  vec2 lock_corner;
};

// `level` is 1 to 18.
const GridCell& grid_cell(int level);

// The opponent grid: an invisible button over each open level, a lock over each of the others.
class levelselection : public Script {
 public:
  static inline int enemycharacter = 0;    // the chosen level; 0 until there is one
  static inline int levelunlockednum = 0;  // the highest level beaten when the grid last started

  // Set by the scene.
  Ref<Object> nextbutton_;
  const Sprite* texLocked = nullptr;

  static bool is_open(int level, int highest_beaten) {
    return level == 1 || highest_beaten >= level - 1;
  }
  [[nodiscard]] int page() const { return counter; }

  [[nodiscard]] std::span<const Handler> handlers() const override;
  void previousbutton() { counter = 0; }
  void nextbutton() { counter = 1; }
  void gotocharacterselection() { scenes().load("Loadingcharacterselection"); }

 private:
  void on_start() override;
  void on_gui(Gui& gui) override;

  int counter = 0;
};

}  // namespace gates
