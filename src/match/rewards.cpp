/*
 * Works out what a fight pays and which stones a revive takes. Coins, stones and the pay for a
 * defeat come from one table row per opponent, while the star count from the fight's length picks
 * the coin column and the stones. Nothing here keeps state or changes a balance: callers get
 * amounts back.
 */
#include "match/rewards.h"

#include <algorithm>
#include <array>

namespace gates {
namespace {

struct Reward {
  Fighter opponent;
  std::array<int, 3> coins;
  bool pays_stones;
  int defeat_coins;
};

// clang-format off
//                         1, 2 and 3 stars    stones defeat
constexpr PerFighter<Reward> ladder{{
    {Fighter::Mitra,       {500,  500,  500},  true,  100},
    {Fighter::Ninjuto,     {500,  500,  500},  true,  100},
    {Fighter::Aghori,      {750,  750,  750},  true,  250},
    {Fighter::Orc,         {1000, 1000, 1000}, true,  400},
    {Fighter::Kayta,       {1250, 1250, 1250}, true,  500},
    {Fighter::Durja,       {1250, 1250, 1250}, true,  500},
    {Fighter::Akshra,      {1500, 1500, 1500}, true,  500},
    {Fighter::Ina,         {1700, 1700, 1700}, true,  500},
    {Fighter::AkshraBlack, {2000, 2000, 2000}, true,  750},
    {Fighter::Guepadra,    {2000, 2000, 2000}, true,  500},
    {Fighter::OrcGreen,    {2500, 2500, 2500}, true,  500},
    {Fighter::Jitantak,    {2700, 2700, 2700}, true,  700},
    {Fighter::kumbhakarna, {2700, 2700, 2700}, false, 700},
    {Fighter::Mahishasur,  {3000, 3000, 3000}, true,  1000},
    {Fighter::Om,          {3500, 3500, 3000}, true,  1000},
    {Fighter::Jaya,        {3700, 3500, 3500}, true,  1400},
    {Fighter::Sakti,       {4000, 3700, 3700}, true,  1400},
    {Fighter::Akahime,     {4000, 3700, 3700}, true,  1400},
}};
// clang-format on

const Reward& reward_of(Fighter opponent) {
  // The result is dereferenced with no test for the end, so an opponent passed in must have a row
  // in the ladder.
  return *std::ranges::find(ladder, opponent, &Reward::opponent);
}

}  // namespace

int stars_for(float fight_clock) {
  if (fight_clock < 50) return 3;
  return fight_clock < 70 ? 2 : 1;
}

int victory_coins(Fighter opponent, int stars) {
  // Stars 1 to 3 become indexes 0 to 2. A count of 0 wraps to a huge index, and at() throws.
  return reward_of(opponent).coins.at(static_cast<std::size_t>(stars) - 1);
}

Stones victory_stones(Fighter opponent, int stars) {
  if (stars < 2 || !reward_of(opponent).pays_stones) return {};
  return {.white = 1, .blue = stars == 3 ? 1 : 0, .yellow = 1};
}

int defeat_coins(Fighter opponent) { return reward_of(opponent).defeat_coins; }

Stones revive_payment(Stones held) {
  // With {3, 3, 1} the most is 3, yellow falls short, and two white are paid. On ties yellow goes
  // first, then white, then blue.
  const int most = std::max({held.white, held.blue, held.yellow});
  if (most >= revive_price) {
    if (held.yellow == most) return {.yellow = revive_price};
    return held.white == most ? Stones{.white = revive_price} : Stones{.blue = revive_price};
  }
  // Here no colour exceeds 1, so two held stones mean two colours. With one of each, white and
  // blue are paid and yellow is kept.
  if (held.white < 1) return {.blue = 1, .yellow = 1};
  return held.blue < 1 ? Stones{.white = 1, .yellow = 1} : Stones{.white = 1, .blue = 1};
}

}  // namespace gates
