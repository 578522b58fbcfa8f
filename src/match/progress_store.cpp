/*
 * Ties the saved totals, unlocks and fighter stats to static fields through constant tables, so
 * that loading, lookup and first-launch filling are loops over rows. The preferences hold the real
 * progress: writers ask key_of for a key and set the preference, and reload copies it into the
 * fields once a frame. A reader of a field can therefore see last frame's value. on_start gives
 * fighters without stats their starting ones before its own reload.
 */
#include "match/progress_store.h"

#include <algorithm>
#include <array>
#include <limits>

namespace gates {
namespace {

// The key is the field's own name, made by MIRROR, so renaming a field also changes where its
// value is saved.
template <class Value>
struct Mirror {
  std::string_view key;
  Value* field;
};

// Only a stored text equal to marker counts as unlocked; any other text means locked.
struct UnlockRow {
  Fighter fighter;
  Mirror<std::string> unlock;
  std::string_view marker;
};

struct StatsRow {
  Fighter fighter;
  std::array<Mirror<float>, 3> stats;
  std::array<float, 3> first_launch;
};

// clang-format off
#define MIRROR(field) {#field, &storingvalue::field}
// STATS(katya) yields the keys katya_health, katya_attack and katya_defence. mirror_of picks among
// the three by the value of Stat, so their order matters.
#define STATS(stem) {{MIRROR(stem##_health), MIRROR(stem##_attack), MIRROR(stem##_defence)}}

// Rows stand in the order of Currency, whose value is the index: blue_stones is 2 and finds
// totalbluestone.
constexpr std::array<Mirror<int>, 4> totals{{
    MIRROR(totalcoin), MIRROR(totalwhitestone), MIRROR(totalbluestone), MIRROR(totalyelllowstone),
}};

// The fighters that are not listed are free.
constexpr std::array<UnlockRow, 12> unlocks{{
    {Fighter::Akshra,      MIRROR(characterakshya_Unlock),       "AkshyaUnlocked"},
    {Fighter::Orc,         MIRROR(characterOrc_Unlock),          "OrcUnlocked"},
    {Fighter::AkshraBlack, MIRROR(characteraBlackakshya_Unlock), "BlackAkshyaUnlocked"},
    {Fighter::Jitantak,    MIRROR(characterJitantak_Unlock),     "JitantakUnlocked"},
    {Fighter::Durja,       MIRROR(characterDurja_Unlock),        "DurjaUnlocked"},
    {Fighter::OrcGreen,    MIRROR(characterGreenOrc_Unlock),     "GreenOrcUnlocked"},
    {Fighter::kumbhakarna, MIRROR(characterKumbhakarna_Unlock),  "KimbhakarnaUnlocked"},
    {Fighter::Mahishasur,  MIRROR(characterMahisasur_Unlock),    "MahishasurUnlocked"},
    {Fighter::Om,          MIRROR(characterOm_Unlock),           "OmUnlocked"},
    {Fighter::Jaya,        MIRROR(characterJaya_Unlock),         "JayaUnlocked"},
    {Fighter::Sakti,       MIRROR(characterSakti_Unlock),        "SaktiUnlocked"},
    {Fighter::Akahime,     MIRROR(characterAkahime_Unlock),      "AkahimeUnlocked"},
}};

//                                             health, attack, defence
constexpr PerFighter<StatsRow> fighters{{
    {Fighter::Mitra,       STATS(Mitra),       {0.5F, 0.6F, 0.6F}},
    {Fighter::Ina,         STATS(Ina),         {0.5F, 0.6F, 0.6F}},
    {Fighter::Ninjuto,     STATS(Ninjuto),     {0.4F, 0.4F, 0.6F}},
    {Fighter::Guepadra,    STATS(Guepadra),    {0.6F, 0.4F, 0.7F}},
    {Fighter::Kayta,       STATS(katya),       {0.4F, 0.6F, 0.5F}},
    {Fighter::Aghori,      STATS(Aghori),      {0.4F, 0.5F, 0.6F}},
    {Fighter::Akshra,      STATS(Akshya),      {0.5F, 0.6F, 0.6F}},
    {Fighter::Orc,         STATS(Orc),         {0.5F, 0.5F, 0.6F}},
    {Fighter::AkshraBlack, STATS(BalckAkshya), {0.7F, 0.7F, 0.6F}},
    {Fighter::Jitantak,    STATS(Jitantak),    {0.8F, 0.7F, 0.6F}},
    {Fighter::Durja,       STATS(Durja),       {0.8F, 0.8F, 0.7F}},
    {Fighter::OrcGreen,    STATS(GrennOrc),    {0.7F, 0.6F, 0.9F}},
    {Fighter::kumbhakarna, STATS(kumbhakarna), {0.8F, 0.7F, 0.8F}},
    {Fighter::Mahishasur,  STATS(mahishasur),  {0.8F, 0.7F, 0.8F}},
    {Fighter::Om,          STATS(Om),          {0.8F, 0.7F, 0.8F}},
    {Fighter::Jaya,        STATS(Jaya),        {0.8F, 0.7F, 0.8F}},
    {Fighter::Sakti,       STATS(Sakti),       {0.8F, 0.9F, 0.8F}},
    {Fighter::Akahime,     STATS(Akahime),     {0.8F, 0.8F, 0.9F}},
}};

#undef STATS
#undef MIRROR
// clang-format on
static_assert(in_roster_order(fighters));

// Relies on the rows standing in roster order, which the static_assert above checks.
const Mirror<float>& mirror_of(Fighter fighter, Stat stat) {
  return fighters[index_of(fighter)].stats[static_cast<std::size_t>(stat)];
}

// Null for a fighter without a row, which callers read as free from the start.
const UnlockRow* unlock_of(Fighter fighter) {
  const auto* found = std::ranges::find(unlocks, fighter, &UnlockRow::fighter);
  return found != unlocks.end() ? found : nullptr;
}

}  // namespace

int saturating_sum(int first, int second) {
  using Limits = std::numeric_limits<int>;
  // The sum is formed in 64 bits, where two ints cannot overflow, and then clamped: 2147483647 + 5
  // stays 2147483647.
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{first} + second, Limits::min(), Limits::max()));
}

std::string_view storingvalue::key_of(Currency currency) {
  return totals[static_cast<std::size_t>(currency)].key;
}

std::string_view storingvalue::key_of(Fighter fighter, Stat stat) {
  return mirror_of(fighter, stat).key;
}

int storingvalue::total(Currency currency) {
  return *totals[static_cast<std::size_t>(currency)].field;
}

float storingvalue::stat(Fighter fighter, Stat stat) { return *mirror_of(fighter, stat).field; }

bool storingvalue::is_unlocked(Fighter fighter) {
  const UnlockRow* row = unlock_of(fighter);
  return row == nullptr || *row->unlock.field == row->marker;
}

bool storingvalue::is_unlocked_in(const Preferences& preferences, Fighter fighter) {
  const UnlockRow* row = unlock_of(fighter);
  return row == nullptr || preferences.get_string(row->unlock.key) == row->marker;
}

void storingvalue::unlock(Preferences& preferences, Fighter fighter) {
  if (const UnlockRow* row = unlock_of(fighter)) {
    preferences.set_string(row->unlock.key, row->marker);
  }
}

void storingvalue::reload_totals(const Preferences& preferences) {
  for (const auto& [key, field] : totals) *field = preferences.get_int(key);
}

void storingvalue::reload(const Preferences& preferences) {
  reload_totals(preferences);
  for (const UnlockRow& row : unlocks) *row.unlock.field = preferences.get_string(row.unlock.key);
  for (const StatsRow& row : fighters) {
    for (const auto& [key, field] : row.stats) *field = preferences.get_float(key);
  }
}

// Later on_start sets the preference to 1 but not this field, so the field still tells how the run
// began.
void storingvalue::on_enable() { counter = preferences().get_int("counter"); }

void storingvalue::on_start() {
  for (const StatsRow& row : fighters) {
    // Zero attack marks a fighter without stats. Skipping the others keeps bought upgrades;
    // Ninjuto at zero would get 0.4, 0.4 and 0.6.
    if (preferences().get_float(key_of(row.fighter, Stat::attack)) != 0) continue;
    for (std::size_t index = 0; index < row.stats.size(); ++index) {
      preferences().set_float(row.stats[index].key, row.first_launch[index]);
    }
  }
  log().debug(std::to_string(counter));
  if (counter == 0) preferences().set_int("counter", 1);
  // Comes after the filling, so that the mirrors hold the starting stats at once instead of from
  // the next frame step.
  reload(preferences());
}

// A field changed without its preference falls back here, so Store::pay has to write both.
void storingvalue::on_frame() { reload(preferences()); }

}  // namespace gates
