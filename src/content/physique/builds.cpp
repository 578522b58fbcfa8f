/*
 * Gives each fighter its proportions from a table fixed at compile time. The women come from one
 * formula and the two orcs share one build, while the other rows name only what differs from the
 * defaults in Build. The table is indexed by the fighter's place in the roster, so its rows must
 * keep that order.
 */
#include "content/physique/builds.h"

namespace gates {
namespace {

// Blends from slight to strong. A `strength` of 0 gives shoulders of 0.73 and no muscle, 1 gives
// 0.82 and 0.6. It is not clamped: Sakti's 1.1 gives arms of 0.7 + 0.14 * 1.1 = 0.854.
constexpr Build woman(float size, float strength) {
  // The F suffixes are needed: without them the sums would be doubles that depend on a parameter,
  // and braces refuse to narrow those to float. The table's bare literals pass because they are
  // constants.
  return {.size = size,
          .shoulders = 0.73F + 0.09F * strength,
          .chest = 0.78F + 0.05F * strength,
          .waist = 0.7F + 0.1F * strength,
          .hips = 1.04F,
          .arms = 0.7F + 0.14F * strength,
          .legs = 0.9F + 0.09F * strength,
          .neck = 0.7F + 0.06F * strength,
          .head = 1,
          .hands = 0.8F,
          .arm_length = 0.97F,
          .leg_length = 1.06F,
          .muscle = 0.6F * strength,
          .bust = 1.08F};
}

// Used by both Orc and OrcGreen, so the two cannot drift apart in shape.
constexpr Build orc_build{.size = 1.05F,
                          .shoulders = 1.36F,
                          .chest = 1.45F,
                          .waist = 1.4F,
                          .hips = 1.2F,
                          .arms = 1.55F,
                          .legs = 1.25F,
                          .neck = 1.6F,
                          .head = 1.08F,
                          .hands = 1.45F,
                          .arm_length = 1.14F,
                          .leg_length = 0.92F,
                          .hunch = 22};

// A row carries its fighter so that the order of the table can be checked at compile time.
struct BuildRow {
  Fighter fighter;
  // Fields left out keep Build's defaults: 1 for most, but 0 for belly, bust and hunch.
  Build build;
};

// clang-format off
constexpr PerFighter<BuildRow> builds{{
    {Fighter::Mitra,       {.shoulders = 1.04, .arms = 1.1, .hands = 1.1}},
    {Fighter::Ina,         woman(0.95, 0)},
    {Fighter::Ninjuto,     {.size = 0.99, .shoulders = 0.9, .chest = 0.88, .waist = 0.84, .hips = 0.9, .arms = 0.82, .legs = 0.88, .neck = 0.9, .hands = 0.95, .muscle = 0.5}},
    {Fighter::Guepadra,    woman(1.0, 0.35)},
    {Fighter::Kayta,       woman(1.02, 0.5)},
    {Fighter::Aghori,      {.size = 1.02, .shoulders = 0.86, .chest = 0.84, .waist = 0.72, .hips = 0.82, .arms = 0.68, .legs = 0.72, .neck = 0.8, .arm_length = 1.08, .muscle = 0.8, .hunch = 8}},
    {Fighter::Akshra,      woman(1.0, 1)},
    {Fighter::Orc,         orc_build},
    {Fighter::AkshraBlack, woman(1.0, 1)},
    {Fighter::Jitantak,    {.size = 1.04, .shoulders = 1.12, .chest = 1.12, .waist = 1.1, .hips = 1.05, .arms = 1.15, .legs = 1.1, .neck = 1.15, .hands = 1.15}},
    {Fighter::Durja,       {.size = 1.04, .shoulders = 1.24, .chest = 1.3, .waist = 1.45, .hips = 1.25, .arms = 1.28, .legs = 1.18, .neck = 1.3, .hands = 1.3, .leg_length = 0.96, .muscle = 0.6}},
    {Fighter::OrcGreen,    orc_build},
    {Fighter::kumbhakarna, {.size = 1.2, .shoulders = 1.3, .chest = 1.4, .waist = 1.6, .hips = 1.5, .arms = 1.5, .legs = 1.42, .neck = 1.6, .hands = 1.45, .leg_length = 0.86, .muscle = 0.2, .belly = 1}},
    {Fighter::Mahishasur,  {.size = 1.13, .shoulders = 1.45, .chest = 1.5, .waist = 1.35, .hips = 1.25, .arms = 1.6, .legs = 1.35, .neck = 1.85, .head = 1.12, .hands = 1.45, .arm_length = 1.08, .leg_length = 0.95, .hunch = 12}},
    {Fighter::Om,          {.size = 1.04, .shoulders = 1.16, .chest = 1.15, .waist = 1.08, .arms = 1.24, .legs = 1.05, .neck = 1.2, .hands = 1.15}},
    {Fighter::Jaya,        woman(1.01, 0.5)},
    {Fighter::Sakti,       woman(1.0, 1.1)},
    {Fighter::Akahime,     woman(0.97, 0)},
}};
// clang-format on
static_assert(in_roster_order(builds));

}  // namespace

// The reference points into the constant table, so it stays valid for as long as the program runs.
const Build& build_of(Fighter fighter) { return builds[index_of(fighter)].build; }

}  // namespace gates
