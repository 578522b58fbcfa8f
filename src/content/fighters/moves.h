#pragma once

#include <array>

#include "content/fighters/pose.h"

namespace gates {

// Where a blow lands.
enum class Zone : std::size_t { head, chest, belly, flank };

// What a blow lands with.
enum class Striker {
  lead_hand,
  rear_hand,
  both_hands,
  lead_elbow,
  rear_elbow,
  lead_foot,
  rear_foot,
  rear_knee,
  brow,
  shoulder
};

// An attack, as two changes to the fighter's guard. Its aim is corrected as it is played.
struct Move {
  Striker striker;
  Key load;
  Key strike;
  vec3 arc{0};  // how far the striking limb swings out of the straight line on its way
};

// How a fighter stands, breathes and gloats.
struct Stance {
  Key guard;
  Key breath;   // the far end of the idle's rhythm, from the guard
  float tempo;  // breaths a second
  Key triumph;
};

struct Style {
  const Stance& stance;
  std::array<const Move*, 4> moves;  // by `Zone`

  [[nodiscard]] const Move& move(Zone zone) const { return *moves[static_cast<std::size_t>(zone)]; }
};

namespace stances {
extern const Stance boxer, dancer, shadow, feral, clinch, swaying, upright, stalking, brute,
    soldier, colossus, monk, duellist, courtly;
}

namespace moves {
extern const Move jab, cross, lunge, hook, shovel_hook, uppercut, haymaker, hammer, chop,
    spear_hand, claw, rake, palm, rear_palm, twin_palms, slap, backhand, spinning_fist, elbow,
    rising_elbow, headbutt, gore, charge, knee, front_kick, stomp, side_kick, high_kick, roundhouse,
    crescent_kick, spinning_kick;
}

}  // namespace gates
