/*
 * Holds the timetables by which opponents attack and picks one for a pairing of opponent and
 * player. The opponent selects a row by its roster position and the player's fighter selects a
 * column; players without a column share one default. A timetable is four windows on the attack
 * clock plus the time at which that clock restarts. The tables are constant, so the references
 * handed out stay valid for the whole run.
 */
#include "opponent/attack_schedule.h"

#include <algorithm>

namespace gates {
namespace {

// The players' fighters that the opponents treat differently; OrcGreen is treated as Orc is.
constexpr std::array columns{Fighter::Mitra, Fighter::Ninjuto, Fighter::Kayta, Fighter::Aghori,
                             Fighter::Orc,   Fighter::Durja,   Fighter::Sakti};

// The entries of by_column follow the order of columns, so a change to one needs the same change
// to the other.
struct ScheduleRow {
  Fighter fighter;  // the opponent
  std::array<AttackSchedule, columns.size()> by_column;
};

// clang-format off
constexpr WindowSet A{{{0, 1},     {1, 2},        {2, 3},       {3, 4}}};
constexpr WindowSet B{{{0, 0.7F},  {1.5F, 2.2F},  {3, 3.5F},    {4, 4.5F}}};
constexpr WindowSet C{{{0, 0.7F},  {1, 1.7F},     {2, 2.7F},    {3, 3.7F}}};
constexpr WindowSet D{{{0, 1},     {1.5F, 2.5F},  {3, 4.5F},    {5, 6}}};
constexpr WindowSet E{{{0, 0.2F},  {0.5F, 0.8F},  {1.3F, 1.6F}, {1.9F, 2.3F}}};
constexpr WindowSet F{{{0, 0.5F},  {0.8F, 1.5F},  {1.8F, 2.4F}, {2.8F, 3.2F}}};
constexpr WindowSet G{{{0, 0.5F},  {0.8F, 1.3F},  {1.6F, 2.1F}, {2.5F, 3.1F}}};
constexpr WindowSet H{{{0, 0.5F},  {0.8F, 1.3F},  {1.6F, 2.1F}, {2.4F, 2.9F}}};
constexpr WindowSet I{{{0, 0.5F},  {0.7F, 1.5F},  {2, 2.5F},    {3, 4}}};
constexpr WindowSet J{{{0, 0.5F},  {0.7F, 1.3F},  {1.5F, 2.3F}, {2.5F, 3.3F}}};
constexpr WindowSet K{{{0, 0.5F},  {0.8F, 1.3F},  {1.8F, 2.3F}, {2.8F, 3.3F}}};
constexpr WindowSet L{{{0, 0.1F},  {0.4F, 0.5F},  {0.8F, 1},    {1.3F, 1.5F}}};
// The third window closes at 2, where the fourth opens. Both ends count, so a clock of exactly 2
// lies in both.
constexpr WindowSet M{{{0, 0.5F},  {0.7F, 1.2F},  {1.5F, 2},    {2, 3}}};
constexpr WindowSet N{{{0, 0.5F},  {0.7F, 1.2F},  {1.5F, 2},    {2.3F, 3}}};
constexpr WindowSet O{{{0, 0.5F},  {0.6F, 1.1F},  {1.3F, 1.7F}, {2, 2.7F}}};
constexpr WindowSet P{{{0, 0.5F},  {0.7F, 1.1F},  {1.4F, 2},    {2.2F, 2.9F}}};
constexpr WindowSet Q{{{0, 0.35F}, {0.45F, 0.8F}, {1, 1.5F},    {1.7F, 2}}};

// The last window closes at 4 and the clock restarts at 7, which leaves about three seconds
// without an attack in each round.
constexpr AttackSchedule against_the_rest{A, 7};

// Rows must stay in roster order, because attack_schedule reaches them by index and never compares
// the fighter field; the assertion below checks this. Within a row the cells stand for Mitra,
// Ninjuto, Kayta, Aghori, Orc, Durja and Sakti as the player.
constexpr PerFighter<ScheduleRow> schedules{{
    {Fighter::Mitra,       {{{B, 7},    {A, 7}, {C, 4}, {A, 7},    {A, 5},    {C, 4},    {A, 7}}}},
    {Fighter::Ina,         {{{B, 5.5F}, {A, 5}, {C, 4}, {A, 5.5F}, {A, 4},    {G, 3.5F}, {A, 7}}}},
    {Fighter::Ninjuto,     {{{D, 8},    {A, 7}, {A, 5}, {A, 7},    {E, 3.3F}, {F, 3.4F}, {A, 7}}}},
    {Fighter::Guepadra,    {{{K, 3.3F}, {A, 5}, {C, 4}, {A, 5.5F}, {L, 2.5F}, {G, 3.5F}, {A, 7}}}},
    {Fighter::Kayta,       {{{B, 7},    {A, 5}, {C, 4}, {A, 5.5F}, {J, 3.7F}, {G, 3.5F}, {A, 7}}}},
    {Fighter::Aghori,      {{{B, 7},    {A, 5}, {C, 4}, {A, 5.5F}, {A, 4},    {G, 3.5F}, {A, 7}}}},
    {Fighter::Akshra,      {{{B, 6},    {A, 5}, {C, 4}, {A, 5.5F}, {A, 4},    {G, 3.5F}, {A, 7}}}},
    {Fighter::Orc,         {{{B, 7},    {A, 5}, {C, 4}, {A, 5.5F}, {A, 4},    {H, 3.5F}, {I, 3.5F}}}},
    {Fighter::AkshraBlack, {{{B, 6},    {A, 5}, {C, 4}, {A, 5.5F}, {A, 4},    {G, 3.5F}, {A, 7}}}},
    {Fighter::Jitantak,    {{{K, 3.7F}, {A, 5}, {C, 4}, {A, 5.5F}, {M, 3.3F}, {G, 3.5F}, {A, 7}}}},
    {Fighter::Durja,       {{{A, 8},    {A, 5}, {C, 4}, {A, 5.5F}, {A, 4},    {G, 3.5F}, {A, 7}}}},
    {Fighter::OrcGreen,    {{{B, 7},    {A, 5}, {C, 4}, {A, 5.5F}, {A, 4},    {H, 3.5F}, {I, 3.5F}}}},
    {Fighter::kumbhakarna, {{{K, 3.7F}, {A, 5}, {C, 4}, {A, 5.5F}, {N, 3.7F}, {G, 3.5F}, {A, 7}}}},
    {Fighter::Mahishasur,  {{{K, 3.7F}, {A, 5}, {C, 4}, {A, 5.5F}, {N, 3.7F}, {G, 3.5F}, {A, 7}}}},
    {Fighter::Om,          {{{K, 3.7F}, {A, 5}, {C, 4}, {A, 5.5F}, {O, 3.3F}, {P, 3},    {A, 7}}}},
    {Fighter::Jaya,        {{{K, 3.7F}, {A, 5}, {C, 4}, {A, 5.5F}, {Q, 2.5F}, {P, 3},    {A, 7}}}},
    {Fighter::Sakti,       {{{K, 3.7F}, {A, 5}, {C, 4}, {A, 5.5F}, {Q, 2.5F}, {P, 3},    {A, 7}}}},
    {Fighter::Akahime,     {{{K, 3.7F}, {A, 5}, {C, 4}, {A, 5.5F}, {Q, 2.5F}, {P, 3},    {A, 7}}}},
}};
// clang-format on
static_assert(in_roster_order(schedules));

}  // namespace

// For Ina against OrcGreen, the player counts as Orc, which is column 4, and Ina's row gives set A
// with a restart at 4. For Ina against Akahime no column matches, so the default applies.
const AttackSchedule& attack_schedule(Fighter opponent, Fighter player) {
  const auto* column =
      std::ranges::find(columns, player == Fighter::OrcGreen ? Fighter::Orc : player);
  // This test has to come before the subtraction below, which would otherwise give an index one
  // past the last cell.
  if (column == columns.end()) return against_the_rest;
  return schedules[index_of(opponent)]
      .by_column[static_cast<std::size_t>(column - columns.begin())];
}

}  // namespace gates
