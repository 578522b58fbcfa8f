/*
 * Holds what each fighter costs to unlock and to upgrade, one row per fighter. Rows are found by
 * roster position, so they must stay in roster order, and the build stops if they do not. The
 * three upgrade prices are picked by the numeric value of Stat, so their order within a row
 * matters just as much.
 */
#include "frontend/prices.h"

namespace gates {
namespace {

// clang-format off
//                          health attack defence unlock
constexpr PerFighter<Prices> prices{{
    {Fighter::Mitra,       {15000, 17000, 15000}, 0,     false},
    {Fighter::Ina,         {15000, 17000, 15000}, 0,     false},
    {Fighter::Ninjuto,     {10000, 17000, 15000}, 0,     false},
    {Fighter::Guepadra,    {15000, 17000, 25000}, 0,     false},
    {Fighter::Kayta,       {25000, 27000, 25000}, 0,     false},
    {Fighter::Aghori,      {25000, 27000, 25000}, 0,     false},
    {Fighter::Akshra,      {15000, 17000, 15000}, 15000, false},
    {Fighter::Orc,         {15000, 17000, 15000}, 40000, false},
    {Fighter::AkshraBlack, {20000, 17000, 25000}, 20000, false},
    {Fighter::Jitantak,    {25000, 27000, 25000}, 25000, false},
    {Fighter::Durja,       {15000, 27000, 15000}, 36000, true},
    {Fighter::OrcGreen,    {35000, 18000, 15000}, 30000, true},
    {Fighter::kumbhakarna, {15000, 17000, 15000}, 35000, true},
    {Fighter::Mahishasur,  {17000, 17000, 15000}, 37000, true},
    {Fighter::Om,          {17000, 17000, 15000}, 40000, true},
    {Fighter::Jaya,        {17000, 17000, 15000}, 42000, true},
    {Fighter::Sakti,       {17000, 17000, 15000}, 45000, true},
    {Fighter::Akahime,     {17000, 17000, 15000}, 45000, true},
}};
// clang-format on
static_assert(in_roster_order(prices));

}  // namespace

// The table lives as long as the program, so the reference may be kept. The position alone picks
// the row, and the fighter named in it is not compared here.
const Prices& prices_of(Fighter fighter) { return prices[index_of(fighter)]; }

}  // namespace gates
