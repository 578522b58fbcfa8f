/*
 * Works out where the player's fighter stands, from a fixed offset to the opponent. The lookup has
 * two steps: the player's fighter picks a column number through `columns`, and the opponent picks
 * the row of `offsets` in which that column is read. `placement` adds the entry's x to the
 * opponent's x, takes the height from `standing_height` and uses the depth as it is. Both tables
 * are read by `index_of`, so their entries have to follow the order of the enum.
 */
#include "player/placement.h"

#include <array>

namespace gates {
namespace {

// Every x in the table is negative, which puts the player on the lower-x side of the opponent. The
// depth is a coordinate of its own and isn't measured from the opponent.
struct Offset {
  float x;
  float depth;
};

// The lookup never reads `fighter`. It is there for the `static_assert` below the table, which
// stops the build when a row is out of enum order. `columns` holds bare numbers that this check
// doesn't cover, so a new fighter needs its entry there at its enum position, with a value from 0
// to 9.
struct OffsetRow {
  Fighter fighter;  // the opponent
  std::array<Offset, 10> by_column;
};

// Players' fighters that stand alike against every opponent share a column:
//   0 Mitra, Jaya, Sakti, Akahime   1 Ninjuto   2 Kayta   3 Ina   4 Guepadra   5 Aghori
//   6 both Akshras   7 both Orcs   8 Durja   9 Jitantak, kumbhakarna, Mahishasur, Om
constexpr PerFighter<std::size_t> columns{0, 3, 1, 4, 2, 5, 6, 7, 6, 9, 8, 7, 9, 9, 9, 0, 0, 0};

// clang-format off
constexpr PerFighter<OffsetRow> offsets{{
    {Fighter::Mitra,
     {{{-5.8F, 2.3F}, {-5.8F, 2.3F}, {-5.0F, 3.0F}, {-5.3F, 3.0F}, {-5.0F, 3.0F},
       {-5.5F, 3.0F}, {-5.4F, 2.3F}, {-4.5F, 3.0F}, {-4.5F, 3.0F}, {-5.5F, 3.0F}}}},
    {Fighter::Ina,
     {{{-4.7F, 2.0F}, {-4.7F, 2.0F}, {-4.7F, 2.0F}, {-4.7F, 2.0F}, {-4.7F, 2.0F},
       {-4.7F, 2.0F}, {-4.7F, 2.0F}, {-4.0F, 3.0F}, {-4.0F, 3.0F}, {-4.9F, 2.0F}}}},
    {Fighter::Ninjuto,
     {{{-5.0F, 2.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F},
       {-4.5F, 3.0F}, {-4.5F, 2.0F}, {-4.0F, 3.0F}, {-4.0F, 3.0F}, {-4.6F, 3.0F}}}},
    {Fighter::Guepadra,
     {{{-4.7F, 2.0F}, {-4.0F, 3.0F}, {-4.0F, 3.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F},
       {-4.5F, 3.0F}, {-4.7F, 2.0F}, {-4.0F, 3.0F}, {-4.0F, 3.0F}, {-4.5F, 3.0F}}}},
    {Fighter::Kayta,
     {{{-4.7F, 2.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F},
       {-4.5F, 3.0F}, {-4.7F, 2.0F}, {-4.0F, 3.0F}, {-4.0F, 3.0F}, {-4.7F, 3.0F}}}},
    {Fighter::Aghori,
     {{{-5.5F, 2.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F},
       {-4.5F, 3.0F}, {-5.2F, 2.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F}, {-4.7F, 3.0F}}}},
    {Fighter::Akshra,
     {{{-5.0F, 2.0F}, {-5.0F, 2.5F}, {-5.0F, 2.5F}, {-5.0F, 2.5F}, {-5.0F, 2.5F},
       {-5.0F, 2.5F}, {-4.8F, 2.0F}, {-4.0F, 3.0F}, {-4.0F, 3.0F}, {-5.3F, 2.5F}}}},
    {Fighter::Orc,
     {{{-4.9F, 2.0F}, {-3.8F, 2.0F}, {-3.8F, 2.0F}, {-3.8F, 2.5F}, {-3.8F, 2.5F},
       {-3.8F, 2.5F}, {-4.3F, 2.0F}, {-3.8F, 3.0F}, {-3.8F, 3.0F}, {-4.0F, 2.5F}}}},
    {Fighter::AkshraBlack,
     {{{-5.0F, 2.0F}, {-5.0F, 2.5F}, {-5.0F, 2.5F}, {-5.0F, 2.5F}, {-5.0F, 2.5F},
       {-5.0F, 2.5F}, {-4.8F, 2.0F}, {-4.0F, 3.0F}, {-4.0F, 3.0F}, {-5.3F, 2.5F}}}},
    {Fighter::Jitantak,
     {{{-5.5F, 2.0F}, {-5.0F, 3.0F}, {-5.0F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F},
       {-5.3F, 3.0F}, {-5.5F, 2.0F}, {-5.5F, 3.0F}, {-5.5F, 3.0F}, {-5.3F, 3.0F}}}},
    {Fighter::Durja,
     {{{-5.0F, 2.0F}, {-4.5F, 3.0F}, {-4.5F, 3.0F}, {-4.5F, 2.7F}, {-4.5F, 2.7F},
       {-4.5F, 2.7F}, {-5.0F, 2.0F}, {-4.0F, 3.0F}, {-4.0F, 3.0F}, {-4.7F, 2.7F}}}},
    {Fighter::OrcGreen,
     {{{-4.9F, 2.0F}, {-3.8F, 2.0F}, {-3.8F, 2.0F}, {-3.8F, 2.5F}, {-3.8F, 2.5F},
       {-3.8F, 2.5F}, {-4.3F, 2.0F}, {-3.8F, 3.0F}, {-3.8F, 3.0F}, {-4.0F, 2.5F}}}},
    {Fighter::kumbhakarna,
     {{{-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F},
       {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}}}},
    {Fighter::Mahishasur,
     {{{-5.6F, 3.0F}, {-5.6F, 3.0F}, {-5.6F, 3.0F}, {-5.6F, 3.0F}, {-5.6F, 3.0F},
       {-5.6F, 3.0F}, {-5.6F, 3.0F}, {-5.6F, 3.0F}, {-5.6F, 3.0F}, {-5.6F, 3.0F}}}},
    {Fighter::Om,
     {{{-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F},
       {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}}}},
    {Fighter::Jaya,
     {{{-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F},
       {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}}}},
    {Fighter::Sakti,
     {{{-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F},
       {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 5.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}}}},
    {Fighter::Akahime,
     {{{-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F},
       {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}, {-5.3F, 3.0F}}}},
}};
// clang-format on
static_assert(in_roster_order(offsets));

}  // namespace

// For example, Kayta (column 2) against Orc at x 2 reads {-3.8, 2.0} and stands at x -1.8, height
// 0, depth 2.0. Akahime (column 0) against Mitra at x 0 gets -5.8, -0.45 and 2.3.
vec3 placement(Fighter player, Fighter opponent, float opponent_x) {
  const Offset offset = offsets[index_of(opponent)].by_column[columns[index_of(player)]];
  return {opponent_x + offset.x, standing_height(player), offset.depth};
}

}  // namespace gates
