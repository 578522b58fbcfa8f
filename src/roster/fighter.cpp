/*
 * Translates between fighters, their numbers in the roster and on the ladder, and the names of
 * their templates and spawned objects. One table holds the spellings, and `template_name` builds
 * from it both the resource path and, with "(Clone)" added, the name of the spawned object.
 * `identify` goes the other way by comparing an object's name with those identities.
 */
#include "roster/fighter.h"

namespace gates {
namespace {

// The spellings differ by side for some: Akshra is "Akshra" as player but "Akshara" as opponent,
// so a name must be built and looked up with the same side.
struct Names {
  Fighter fighter;
  std::string_view as_player;
  std::string_view as_opponent;
  std::string_view displayed;
};

// clang-format off
constexpr PerFighter<Names> names{{
    {Fighter::Mitra,       "Mitra",       "Mitra",         "Mitra"},
    {Fighter::Ina,         "Ina",         "Ina",           "Ina"},
    {Fighter::Ninjuto,     "Ninjuto",     "Ninjuto",       "Ninjuto"},
    {Fighter::Guepadra,    "Guepadra",    "Guepadra",      "Guepadra"},
    {Fighter::Kayta,       "Kayta",       "Kayta",         "Kayta"},
    {Fighter::Aghori,      "Aghori",      "Aghori",        "Aghori"},
    {Fighter::Akshra,      "Akshra",      "Akshara",       "Akshara"},
    {Fighter::Orc,         "Orc",         "Orc",           "Orc"},
    {Fighter::AkshraBlack, "AkshraBlack", "Black_Akshara", "Black Akshara"},
    {Fighter::Jitantak,    "Jitantak",    "Jitantak",      "Jitantak"},
    {Fighter::Durja,       "Durja",       "Durja",         "Durja"},
    {Fighter::OrcGreen,    "OrcGreen",    "OrcGreen",      "Green Orc"},
    {Fighter::kumbhakarna, "kumbhakarna", "kumbhakarna",   "Kumbhakarna"},
    {Fighter::Mahishasur,  "Mahishasur",  "Mahishasur",    "Mahishasur"},
    {Fighter::Om,          "Om",          "Om",            "Om"},
    {Fighter::Jaya,        "Jaya",        "Jaya",          "Jaya"},
    {Fighter::Sakti,       "Sakti",       "Sakti",         "Sakti"},
    {Fighter::Akahime,     "Akahime",     "Akahime",       "Akahime"},
}};
// clang-format on
static_assert(in_roster_order(names));

// Checks the range before the cast, so 0 and negative numbers give nothing instead of a huge
// index.
std::optional<Fighter> numbered(const PerFighter<Fighter>& order, int number) {
  if (number < 1 || number > fighter_count) return {};
  return order[static_cast<std::size_t>(number) - 1];
}

std::string template_name(Fighter fighter, Side side) {
  const Names& row = names[index_of(fighter)];
  return side == Side::player ? std::string(row.as_player) + "User"
                              : std::string(row.as_opponent) + "AI";
}

PerFighter<std::string> identities(Side side) {
  PerFighter<std::string> all;
  for (const Fighter fighter : roster_order) {
    all[index_of(fighter)] = template_name(fighter, side) + "(Clone)";
  }
  return all;
}

}  // namespace

std::optional<Fighter> fighter_at_roster_index(int roster_index) {
  return numbered(roster_order, roster_index);
}

// Level 2 is Ninjuto, while roster index 2 is Ina, so the two numbers can't stand in for each
// other.
std::optional<Fighter> fighter_at_level(int level) { return numbered(opponent_order, level); }

std::string_view display_name(Fighter fighter) { return names[index_of(fighter)].displayed; }

std::string_view short_name(Fighter fighter) { return names[index_of(fighter)].as_player; }

// AkshraBlack as opponent gives "Prefabs/gameplaychracterprefabs/AI/Black_AksharaAI".
std::string template_path(Fighter fighter, Side side) {
  const std::string folder = side == Side::player ? "User/" : "AI/";
  return "Prefabs/gameplaychracterprefabs/" + folder + template_name(fighter, side);
}

// Both lists are built once, on the first call, and live until the program ends, so the reference
// stays valid and calls in every frame build no strings.
const std::string& identity(Fighter fighter, Side side) {
  static const auto players = identities(Side::player);
  static const auto opponents = identities(Side::opponent);
  return (side == Side::player ? players : opponents)[index_of(fighter)];
}

// Needs an exact match, case and "(Clone)" included. "MitraUser(Clone)" is Mitra for the player's
// side and nothing for the opponent's.
std::optional<Fighter> identify(std::string_view object_name, Side side) {
  for (const Fighter fighter : roster_order) {
    if (identity(fighter, side) == object_name) return fighter;
  }
  return {};
}

}  // namespace gates
