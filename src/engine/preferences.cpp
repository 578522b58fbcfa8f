/*
 * Holds the values as one JSON object, which `to_json` and `from_json` turn into text and back.
 * Getters look a key up through `at` and check the stored type before they convert. Setters go
 * through `set`, which raises the revision only if the value differs from the stored one.
 */
#include "engine/preferences.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace gates {

using nlohmann::json;

double shortest_decimal(float value) {
  std::array<char, 32> digits{};
  // `to_chars` writes no final zero. The array starts out zeroed and its last byte is kept out of
  // reach, so `strtod` finds an end.
  std::to_chars(digits.data(), &digits.back(), value);
  // The phones' standard library has no `from_chars` for a double.
  const double decimal = std::strtod(digits.data(), nullptr);
  return static_cast<float>(decimal) == value ? decimal : value;
}

Preferences::Preferences() : values_(std::make_unique<json>(json::object())) {}
Preferences::~Preferences() = default;

int Preferences::get_int(std::string_view key) const {
  const json& value = at(key);
  // `get<int>` converts without a range check, so a stored 3000000000 has to be caught here and
  // reads as 0.
  const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                               : value.is_number_integer() &&
                                                     std::in_range<int>(value.get<std::int64_t>());
  return fits ? value.get<int>() : 0;
}

float Preferences::get_float(std::string_view key) const {
  const json& value = at(key);
  const float number = value.is_number() ? value.get<float>() : 0;
  // A stored 1e39 is finite as a double but not as a float, and reads as 0.
  return std::isfinite(number) ? number : 0;
}

std::string_view Preferences::get_string(std::string_view key) const {
  const json& value = at(key);
  return value.is_string() ? value.get_ref<const std::string&>() : std::string_view();
}

void Preferences::set_int(std::string_view key, int value) { set(key, value); }
void Preferences::set_float(std::string_view key, float value) {
  set(key, shortest_decimal(value));
}
void Preferences::set_string(std::string_view key, std::string_view value) { set(key, value); }

void Preferences::delete_all() {
  if (!values_->empty()) ++revision_;
  values_->clear();
}

std::string Preferences::to_json() const { return values_->dump(1) + '\n'; }

bool Preferences::from_json(std::string_view text) {
  // Writing JSON recurses, so a value nested without limit could never be saved again.
  constexpr int deepest = 64;
  bool too_deep = false;
  const auto check_depth = [&](int depth, json::parse_event_t /*event*/, json& /*value*/) {
    too_deep = too_deep || depth > deepest;
    // Returning false only drops this value and parsing goes on, so the flag is needed to fail the
    // text as a whole.
    return !too_deep;
  };
  json parsed = json::parse(text, check_depth, false);
  if (too_deep || !parsed.is_object()) return false;
  *values_ = std::move(parsed);
  return true;
}

const json& Preferences::at(std::string_view key) const {
  // A null is of none of the types that the getters accept, so a missing key takes the same way to
  // their defaults as a wrong type.
  static const json missing;
  const auto found = values_->find(key);
  return found != values_->end() ? *found : missing;
}

void Preferences::set(std::string_view key, json value) {
  json& stored = (*values_)[key];
  // JSON holds 1 and 1.0 to be equal, yet `get_int` reads the second as 0, so a change of kind
  // counts too.
  if (stored == value && stored.is_number_float() == value.is_number_float()) return;
  stored = std::move(value);
  ++revision_;
}

}  // namespace gates
