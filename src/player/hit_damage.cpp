/*
 * Looks up how much damage a hit by the player does. The opponent selects a table, the player's
 * fighter selects a row in it, and the attack stat selects an amount from that row through its
 * Tiers. Hits on the left abs have one table for all opponents. Everything is constant data, so
 * the lookups keep no state and may be called in any order. Rows are found by position alone,
 * which is why the tables written out by hand are checked against the roster's order when the
 * program is compiled.
 */
#include "player/hit_damage.h"

#include "roster/stats.h"

namespace gates {
namespace {

// One fighter's line in a table. The lookups never read the name; it is there for the order check
// and for whoever edits the numbers. A row moved out of place would otherwise hand its damage to
// another fighter.
struct DamageRow {
  Fighter fighter;  // the player's
  Tiers tiers;
};

using DamageTable = PerFighter<DamageRow>;

// The first four opponents take the same from everyone, at every tier.
constexpr DamageTable against_group_1 = [] {
  using enum Fighter;
  // Starts zeroed; the loop then writes a row for each fighter in roster_order.
  DamageTable table{};
  for (const Fighter player : roster_order) {
    // Each row goes where index_of will later look for it, so this table is in order by
    // construction and needs no place in the assertion below.
    DamageRow& row = table[index_of(player)];
    row.fighter = player;
    // The same five fighters need a stat of 0.4 in groups 2, 3 and 4 as well. From group 5 on, no
    // row has such a threshold.
    row.tiers.lowest_stat = is_one_of(player, Ninjuto, Orc, Aghori, Kayta, Durja) ? 0.4F : 0;
    // All six tiers are equal, so a higher stat gains nothing here once it reaches the threshold.
    // The amount is about six times the 0.0004 that Mitra starts with in the next table.
    row.tiers.amounts.fill(0.0025F);
  }
  return table;
}();

// Each row: the lowest attack stat that deals damage, then the six tiers. The amounts do not
// always rise with the tier; that is the game's balance, not a slip of the pen.
// clang-format off
constexpr DamageTable against_group_2{{
    {Fighter::Mitra,       {0,    {0.0004F,  0.0004F,  0.0005F,  0.0005F,  0.0005F,  0.00005F}}},
    {Fighter::Ina,         {0,    {0.00039F, 0.00039F, 0.00037F, 0.00037F, 0.00037F, 0.00034F}}},
    {Fighter::Ninjuto,     {0.4F, {0.00039F, 0.00045F, 0.0005F,  0.00045F, 0.00045F, 0.0005F}}},
    {Fighter::Guepadra,    {0,    {0.00039F, 0.00039F, 0.00037F, 0.00037F, 0.00037F, 0.00034F}}},
    {Fighter::Kayta,       {0.4F, {0.00039F, 0.00039F, 0.00045F, 0.00045F, 0.00045F, 0.00055F}}},
    {Fighter::Aghori,      {0.4F, {0.00045F, 0.00045F, 0.0004F,  0.0004F,  0.0004F,  0.00037F}}},
    {Fighter::Akshra,      {0,    {0.00039F, 0.00039F, 0.00037F, 0.00037F, 0.00037F, 0.00034F}}},
    {Fighter::Orc,         {0.4F, {0.00045F, 0.00045F, 0.0004F,  0.00045F, 0.00039F, 0.00034F}}},
    {Fighter::AkshraBlack, {0,    {0.00039F, 0.00039F, 0.00037F, 0.00037F, 0.00037F, 0.00034F}}},
    {Fighter::Jitantak,    {0,    {0.00041F, 0.00041F, 0.00039F, 0.00039F, 0.00037F, 0.00071F}}},
    {Fighter::Durja,       {0.4F, {0.00039F, 0.00039F, 0.00037F, 0.00037F, 0.00037F, 0.00034F}}},
    {Fighter::OrcGreen,    {0,    {0.00039F, 0.00039F, 0.00037F, 0.00037F, 0.00037F, 0.00034F}}},
    {Fighter::kumbhakarna, {0,    {0.00039F, 0.00039F, 0.00037F, 0.00037F, 0.00034F, 0.00034F}}},
    {Fighter::Mahishasur,  {0,    {0.00039F, 0.00039F, 0.00037F, 0.00037F, 0.00037F, 0.00034F}}},
    {Fighter::Om,          {0,    {0.00039F, 0.00039F, 0.00037F, 0.00037F, 0.00037F, 0.00034F}}},
    {Fighter::Jaya,        {0,    {0.0014F,  0.0014F,  0.0015F,  0.0016F,  0.0019F,  0.0009F}}},
    {Fighter::Sakti,       {0,    {0.0014F,  0.0014F,  0.0015F,  0.0016F,  0.0019F,  0.0009F}}},
    {Fighter::Akahime,     {0,    {0.0014F,  0.0014F,  0.0015F,  0.0016F,  0.0019F,  0.0009F}}},
}};

constexpr DamageTable against_group_3{{
    {Fighter::Mitra,       {0,    {0.00045F, 0.00045F, 0.00045F, 0.0004F,  0.0004F,  0.00037F}}},
    {Fighter::Ina,         {0,    {0.00035F, 0.00036F, 0.00038F, 0.00039F, 0.00037F, 0.00037F}}},
    {Fighter::Ninjuto,     {0.4F, {0.00045F, 0.00045F, 0.00045F, 0.0004F,  0.00045F, 0.0005F}}},
    {Fighter::Guepadra,    {0,    {0.00036F, 0.00037F, 0.00038F, 0.00039F, 0.00037F, 0.00037F}}},
    {Fighter::Kayta,       {0.4F, {0.00039F, 0.00039F, 0.00035F, 0.00035F, 0.00037F, 0.00037F}}},
    {Fighter::Aghori,      {0.4F, {0.0004F,  0.0004F,  0.0004F,  0.00039F, 0.00043F, 0.00037F}}},
    {Fighter::Akshra,      {0,    {0.00039F, 0.00039F, 0.00036F, 0.00036F, 0.00039F, 0.00037F}}},
    {Fighter::Orc,         {0.4F, {0.00045F, 0.00045F, 0.0004F,  0.00044F, 0.0004F,  0.00037F}}},
    {Fighter::AkshraBlack, {0,    {0.00035F, 0.00035F, 0.00037F, 0.00039F, 0.00039F, 0.00037F}}},
    {Fighter::Jitantak,    {0,    {0.00035F, 0.00035F, 0.00039F, 0.00037F, 0.00037F, 0.00037F}}},
    {Fighter::Durja,       {0.4F, {0.00035F, 0.00035F, 0.00039F, 0.00039F, 0.00037F, 0.00037F}}},
    {Fighter::OrcGreen,    {0,    {0.00036F, 0.00036F, 0.00039F, 0.00039F, 0.00039F, 0.00037F}}},
    {Fighter::kumbhakarna, {0,    {0.00038F, 0.00037F, 0.00037F, 0.00039F, 0.00039F, 0.00039F}}},
    {Fighter::Mahishasur,  {0,    {0.00035F, 0.00035F, 0.00039F, 0.00039F, 0.00039F, 0.00037F}}},
    {Fighter::Om,          {0,    {0.00035F, 0.00035F, 0.00039F, 0.00039F, 0.00039F, 0.00037F}}},
    {Fighter::Jaya,        {0,    {0.0012F,  0.0012F,  0.00034F, 0.00034F, 0.00034F, 0.00034F}}},
    {Fighter::Sakti,       {0,    {0.0012F,  0.0012F,  0.00034F, 0.00034F, 0.00034F, 0.00034F}}},
    {Fighter::Akahime,     {0,    {0.0012F,  0.0012F,  0.00034F, 0.00034F, 0.00034F, 0.00034F}}},
}};

// Used against kumbhakarna and Mahishasur. The last three rows open with 0.0025, as much as in
// group 1, and then fall to 0.00034, about a seventh. The other rows stay between 0.00033 and
// 0.00045. This is the last of the tables by opponent in which some rows need a stat of 0.4.
constexpr DamageTable against_group_4{{
    {Fighter::Mitra,       {0,    {0.00037F, 0.00037F, 0.00045F, 0.00045F, 0.00045F, 0.00039F}}},
    {Fighter::Ina,         {0,    {0.00039F, 0.00039F, 0.00034F, 0.00036F, 0.00039F, 0.00039F}}},
    {Fighter::Ninjuto,     {0.4F, {0.00037F, 0.00037F, 0.00037F, 0.00037F, 0.00037F, 0.00039F}}},
    {Fighter::Guepadra,    {0,    {0.00042F, 0.00042F, 0.00035F, 0.00037F, 0.00038F, 0.00039F}}},
    {Fighter::Kayta,       {0.4F, {0.00037F, 0.00037F, 0.00039F, 0.00039F, 0.00039F, 0.00037F}}},
    {Fighter::Aghori,      {0.4F, {0.00037F, 0.00037F, 0.00037F, 0.00039F, 0.00039F, 0.00037F}}},
    {Fighter::Akshra,      {0,    {0.00039F, 0.00039F, 0.00039F, 0.00039F, 0.00037F, 0.00039F}}},
    {Fighter::Orc,         {0.4F, {0.00037F, 0.00037F, 0.00037F, 0.00037F, 0.00039F, 0.00045F}}},
    {Fighter::AkshraBlack, {0,    {0.00039F, 0.00039F, 0.00036F, 0.00038F, 0.00039F, 0.00039F}}},
    {Fighter::Jitantak,    {0,    {0.00039F, 0.00039F, 0.00035F, 0.00038F, 0.00039F, 0.00042F}}},
    {Fighter::Durja,       {0.4F, {0.00039F, 0.00039F, 0.00034F, 0.00036F, 0.00042F, 0.00037F}}},
    {Fighter::OrcGreen,    {0,    {0.00039F, 0.00039F, 0.00035F, 0.00038F, 0.00039F, 0.00039F}}},
    {Fighter::kumbhakarna, {0,    {0.00034F, 0.00034F, 0.00036F, 0.00036F, 0.00039F, 0.00037F}}},
    {Fighter::Mahishasur,  {0,    {0.00033F, 0.00033F, 0.00037F, 0.00039F, 0.00039F, 0.00039F}}},
    {Fighter::Om,          {0,    {0.00033F, 0.00033F, 0.00037F, 0.00039F, 0.00039F, 0.00039F}}},
    {Fighter::Jaya,        {0,    {0.0025F,  0.0025F,  0.00034F, 0.00034F, 0.00034F, 0.00034F}}},
    {Fighter::Sakti,       {0,    {0.0025F,  0.0025F,  0.00034F, 0.00034F, 0.00034F, 0.00034F}}},
    {Fighter::Akahime,     {0,    {0.0025F,  0.0025F,  0.00034F, 0.00034F, 0.00034F, 0.00034F}}},
}};

// Used against Om alone. No row has a threshold, yet Jaya, Sakti and Akahime do no damage at the
// first two tiers, because the amounts themselves are 0. They first hurt Om at the third tier,
// with 0.00034. The other rows lie between 0.00031 and 0.00045.
constexpr DamageTable against_group_5{{
    {Fighter::Mitra,       {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00039F, 0.00039F}}},
    {Fighter::Ina,         {0, {0.00039F, 0.00039F, 0.00039F, 0.00035F, 0.00037F, 0.00039F}}},
    {Fighter::Ninjuto,     {0, {0.00034F, 0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00045F}}},
    {Fighter::Guepadra,    {0, {0.00039F, 0.00039F, 0.00035F, 0.00037F, 0.00037F, 0.00037F}}},
    {Fighter::Kayta,       {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00039F, 0.00039F}}},
    {Fighter::Aghori,      {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00039F, 0.00039F}}},
    {Fighter::Akshra,      {0, {0.00039F, 0.00039F, 0.00035F, 0.00035F, 0.00038F, 0.00039F}}},
    {Fighter::Orc,         {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00037F, 0.00039F}}},
    {Fighter::AkshraBlack, {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00038F, 0.00039F}}},
    {Fighter::Jitantak,    {0, {0.00039F, 0.00039F, 0.00033F, 0.00031F, 0.00038F, 0.00039F}}},
    {Fighter::Durja,       {0, {0.00039F, 0.00039F, 0.00042F, 0.00042F, 0.00043F, 0.00039F}}},
    {Fighter::OrcGreen,    {0, {0.00039F, 0.00039F, 0.00042F, 0.00042F, 0.00038F, 0.00039F}}},
    {Fighter::kumbhakarna, {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00043F, 0.00039F}}},
    {Fighter::Mahishasur,  {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00044F, 0.00042F}}},
    {Fighter::Om,          {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00044F, 0.00042F}}},
    {Fighter::Jaya,        {0, {0,        0,        0.00034F, 0.00034F, 0.00034F, 0.00037F}}},
    {Fighter::Sakti,       {0, {0,        0,        0.00034F, 0.00034F, 0.00034F, 0.00037F}}},
    {Fighter::Akahime,     {0, {0,        0,        0.00034F, 0.00034F, 0.00034F, 0.00037F}}},
}};

// Used against Jaya alone. Several rows, such as those of Ina, Kayta and Om, are equal to the ones
// in group 5, but they are separate copies: a change to one table does not reach the other. Jaya's
// own row differs from those of Sakti and Akahime only at the fourth tier, with 0.00035 against
// 0.00037.
constexpr DamageTable against_group_6{{
    {Fighter::Mitra,       {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00045F, 0.00039F}}},
    {Fighter::Ina,         {0, {0.00039F, 0.00039F, 0.00039F, 0.00035F, 0.00037F, 0.00039F}}},
    {Fighter::Ninjuto,     {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00037F, 0.00038F}}},
    {Fighter::Guepadra,    {0, {0.00039F, 0.00039F, 0.00035F, 0.00034F, 0.00037F, 0.00037F}}},
    {Fighter::Kayta,       {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00039F, 0.00039F}}},
    {Fighter::Aghori,      {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00039F, 0.00039F}}},
    {Fighter::Akshra,      {0, {0.00039F, 0.00039F, 0.00035F, 0.00035F, 0.00038F, 0.00039F}}},
    {Fighter::Orc,         {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00035F, 0.00039F}}},
    {Fighter::AkshraBlack, {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00038F, 0.00039F}}},
    {Fighter::Jitantak,    {0, {0.00039F, 0.00039F, 0.00033F, 0.00031F, 0.00038F, 0.00039F}}},
    {Fighter::Durja,       {0, {0.00039F, 0.00039F, 0.00042F, 0.00035F, 0.00037F, 0.00039F}}},
    {Fighter::OrcGreen,    {0, {0.00039F, 0.00039F, 0.00042F, 0.00035F, 0.00036F, 0.00039F}}},
    {Fighter::kumbhakarna, {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00043F, 0.00039F}}},
    {Fighter::Mahishasur,  {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00044F, 0.00042F}}},
    {Fighter::Om,          {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00044F, 0.00042F}}},
    {Fighter::Jaya,        {0, {0.00037F, 0.00037F, 0.00037F, 0.00035F, 0.00034F, 0.00034F}}},
    {Fighter::Sakti,       {0, {0.00037F, 0.00037F, 0.00037F, 0.00037F, 0.00034F, 0.00034F}}},
    {Fighter::Akahime,     {0, {0.00037F, 0.00037F, 0.00037F, 0.00037F, 0.00034F, 0.00034F}}},
}};

// Used against the fighters that table_against does not name, which among these rows are Sakti and
// Akahime. No amount here is above 0.00042. Compared with group 6, Mahishasur and Om lose most at
// the fifth tier, going from 0.00044 to 0.00034.
constexpr DamageTable against_group_7{{
    {Fighter::Mitra,       {0, {0.00034F, 0.00034F, 0.00034F, 0.00034F, 0.00035F, 0.00039F}}},
    {Fighter::Ina,         {0, {0.00039F, 0.00039F, 0.00039F, 0.00035F, 0.00037F, 0.00039F}}},
    {Fighter::Ninjuto,     {0, {0.00034F, 0.00034F, 0.00037F, 0.00034F, 0.00036F, 0.00038F}}},
    {Fighter::Guepadra,    {0, {0.00039F, 0.00039F, 0.00035F, 0.00034F, 0.00036F, 0.00037F}}},
    {Fighter::Kayta,       {0, {0.00034F, 0.00034F, 0.00037F, 0.00037F, 0.00039F, 0.00039F}}},
    {Fighter::Aghori,      {0, {0.00034F, 0.00034F, 0.00037F, 0.00034F, 0.00035F, 0.00039F}}},
    {Fighter::Akshra,      {0, {0.00039F, 0.00039F, 0.00035F, 0.00035F, 0.00038F, 0.00039F}}},
    {Fighter::Orc,         {0, {0.00034F, 0.00034F, 0.00037F, 0.00034F, 0.00035F, 0.00039F}}},
    {Fighter::AkshraBlack, {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00038F, 0.00039F}}},
    {Fighter::Jitantak,    {0, {0.00039F, 0.00039F, 0.00033F, 0.00031F, 0.00038F, 0.00039F}}},
    {Fighter::Durja,       {0, {0.00039F, 0.00039F, 0.00042F, 0.00034F, 0.00037F, 0.00039F}}},
    {Fighter::OrcGreen,    {0, {0.00039F, 0.00039F, 0.00042F, 0.00034F, 0.00035F, 0.00039F}}},
    {Fighter::kumbhakarna, {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00038F, 0.00039F}}},
    {Fighter::Mahishasur,  {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00034F, 0.00042F}}},
    {Fighter::Om,          {0, {0.00039F, 0.00039F, 0.00034F, 0.00034F, 0.00034F, 0.00042F}}},
    {Fighter::Jaya,        {0, {0.00037F, 0.00037F, 0.00037F, 0.00034F, 0.00034F, 0.00034F}}},
    {Fighter::Sakti,       {0, {0.00037F, 0.00037F, 0.00037F, 0.00037F, 0.00034F, 0.00034F}}},
    {Fighter::Akahime,     {0, {0.00037F, 0.00037F, 0.00037F, 0.00037F, 0.00034F, 0.00034F}}},
}};

// Applies whoever the opponent is. Every fighter but Mitra needs a stat of 0.4. The amounts run
// from 0.0025 to 0.008, far above most of those by opponent: at the top tier Ina deals 0.008 here
// and 0.00039 in group 7, some twenty times less. Aghori and Orc stay at 0.0025 throughout, and
// the last five rows dip to 0.0025 at the third and fourth tiers before they rise again.
constexpr DamageTable left_abs{{
    {Fighter::Mitra,       {0,    {0.0025F, 0.0025F, 0.0025F, 0.003F,  0.003F,  0.0025F}}},
    {Fighter::Ina,         {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.006F,  0.007F,  0.008F}}},
    {Fighter::Ninjuto,     {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.0025F, 0.0025F, 0.008F}}},
    {Fighter::Guepadra,    {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.006F,  0.007F,  0.008F}}},
    {Fighter::Kayta,       {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.0025F, 0.008F,  0.008F}}},
    {Fighter::Aghori,      {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.0025F, 0.0025F, 0.0025F}}},
    {Fighter::Akshra,      {0.4F, {0.0025F, 0.0025F, 0.006F,  0.007F,  0.007F,  0.008F}}},
    {Fighter::Orc,         {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.0025F, 0.0025F, 0.0025F}}},
    {Fighter::AkshraBlack, {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.006F,  0.007F,  0.007F}}},
    {Fighter::Jitantak,    {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.007F,  0.008F,  0.008F}}},
    {Fighter::Durja,       {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.007F,  0.007F,  0.008F}}},
    {Fighter::OrcGreen,    {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.006F,  0.007F,  0.008F}}},
    {Fighter::kumbhakarna, {0.4F, {0.0025F, 0.0025F, 0.0025F, 0.006F,  0.007F,  0.008F}}},
    {Fighter::Mahishasur,  {0.4F, {0.004F,  0.004F,  0.0025F, 0.0025F, 0.006F,  0.007F}}},
    {Fighter::Om,          {0.4F, {0.004F,  0.004F,  0.0025F, 0.0025F, 0.006F,  0.007F}}},
    {Fighter::Jaya,        {0.4F, {0.004F,  0.004F,  0.0025F, 0.0025F, 0.006F,  0.007F}}},
    {Fighter::Sakti,       {0.4F, {0.004F,  0.004F,  0.0025F, 0.0025F, 0.006F,  0.007F}}},
    {Fighter::Akahime,     {0.4F, {0.004F,  0.004F,  0.0025F, 0.0025F, 0.006F,  0.007F}}},
}};
// clang-format on
static_assert(in_roster_order(against_group_2) && in_roster_order(against_group_3) &&
              in_roster_order(against_group_4) && in_roster_order(against_group_5) &&
              in_roster_order(against_group_6) && in_roster_order(against_group_7) &&
              in_roster_order(left_abs));

// Returns a reference to one of the constants above, so nothing is copied and the result stays
// valid. No fighter is named in two groups, so the order of the named tests does not affect the
// result.
const DamageTable& table_against(Fighter opponent) {
  using enum Fighter;
  if (is_one_of(opponent, Mitra, Ninjuto, Kayta, Aghori)) return against_group_1;
  if (is_one_of(opponent, Orc, Durja, Akshra, Ina)) return against_group_2;
  if (is_one_of(opponent, AkshraBlack, Guepadra, Jitantak, OrcGreen)) return against_group_3;
  if (is_one_of(opponent, kumbhakarna, Mahishasur)) return against_group_4;
  // From here on a table serves a single opponent, apart from the last.
  if (opponent == Om) return against_group_5;
  // The last table is also the fallback: a fighter added to the roster but to none of these tests
  // would get group 7 as an opponent, with no error.
  return opponent == Jaya ? against_group_6 : against_group_7;
}

}  // namespace

// The two fighters have the same type, so swapping them compiles but reads another table. Ninjuto
// hitting Orc uses group 2 and starts at 0.00039; Orc hitting Ninjuto uses group 1, at 0.0025.
float hit_damage(Fighter player, Fighter opponent, float attack_stat) {
  return table_against(opponent)[index_of(player)].tiers.amount_for(attack_stat);
}

// Takes no opponent because left_abs has none. The stat goes through the same tier lookup as in
// hit_damage, but mostly with other thresholds: Ina's row starts at 0.4 here and at 0 in the
// tables by opponent.
float left_abs_damage(Fighter player, float attack_stat) {
  return left_abs[index_of(player)].tiers.amount_for(attack_stat);
}

}  // namespace gates
