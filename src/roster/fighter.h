#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gates {

// In roster order.
enum class Fighter {
  Mitra,
  Ina,
  Ninjuto,
  Guepadra,
  Kayta,
  Aghori,
  Akshra,
  Orc,
  AkshraBlack,
  Jitantak,
  Durja,
  OrcGreen,
  kumbhakarna,
  Mahishasur,
  Om,
  Jaya,
  Sakti,
  Akahime,
};

inline constexpr int fighter_count = 18;

template <class Row>
using PerFighter = std::array<Row, fighter_count>;

constexpr std::size_t index_of(Fighter fighter) { return static_cast<std::size_t>(fighter); }

inline constexpr PerFighter<Fighter> roster_order = [] {
  PerFighter<Fighter> order{};
  for (std::size_t index = 0; index < order.size(); ++index) {
    order[index] = static_cast<Fighter>(index);
  }
  return order;
}();

// The ladder.
inline constexpr PerFighter<Fighter> opponent_order{
    Fighter::Mitra,       Fighter::Ninjuto,    Fighter::Aghori,   Fighter::Orc,
    Fighter::Kayta,       Fighter::Durja,      Fighter::Akshra,   Fighter::Ina,
    Fighter::AkshraBlack, Fighter::Guepadra,   Fighter::OrcGreen, Fighter::Jitantak,
    Fighter::kumbhakarna, Fighter::Mahishasur, Fighter::Om,       Fighter::Jaya,
    Fighter::Sakti,       Fighter::Akahime,
};

// For a `static_assert` on each table that is read by `index_of`.
template <class Row>
constexpr bool in_roster_order(const PerFighter<Row>& table) {
  return std::ranges::equal(table, roster_order, {}, &Row::fighter);
}

template <class... Others>
constexpr bool is_one_of(Fighter fighter, Others... others) {
  return ((fighter == others) || ...);
}

// Both count from 1, and give nothing for a number out of range.
std::optional<Fighter> fighter_at_roster_index(int roster_index);
std::optional<Fighter> fighter_at_level(int level);

enum class Side { player, opponent };

// As the player reads it.
std::string_view display_name(Fighter fighter);
// As files and resources spell it.
std::string_view short_name(Fighter fighter);
std::string template_path(Fighter fighter, Side side);
// The name of the spawned object, such as "MitraUser(Clone)".
const std::string& identity(Fighter fighter, Side side);
std::optional<Fighter> identify(std::string_view object_name, Side side);

}  // namespace gates
