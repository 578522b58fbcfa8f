#pragma once

#include "engine/ui.h"

namespace gates {

inline constexpr float death_threshold = 0.11F;

// The opponent's health bar and death flag.
class AiHealth : public Script {
 public:
  static inline float AiHealthnum = 1;
  static inline bool isenemydied = false;

 private:
  void on_start() override;
  void on_frame() override;

  Ref<Image> AiHealthBar;
  int counter = 0;
};

// The player's health bar and death flag.
class PlayerHealth : public Script {
 public:
  static inline float PlayerHealthnum = 1;
  static inline bool isplayerdied = false;
  static inline int counter = 0;

  // Full health, alive, and able to die again.
  static void restore();

 private:
  void on_start() override;
  void on_frame() override;

  Ref<Image> PlayerHealthBar;
};

}  // namespace gates
