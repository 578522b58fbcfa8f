#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace gates {

// The double that prints as the float's shortest decimal form (0.6, not 0.6000000238418579) and
// still converts back to the same float.
double shortest_decimal(float value);

// Values by key. A key that is missing or of another type reads as 0, 0.0 or the empty string.
class Preferences {
 public:
  Preferences();
  ~Preferences();

  [[nodiscard]] int get_int(std::string_view key) const;
  [[nodiscard]] float get_float(std::string_view key) const;
  // Valid until the next change.
  [[nodiscard]] std::string_view get_string(std::string_view key) const;

  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);
  void delete_all();

  // Grows with every change of a value.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

  [[nodiscard]] std::string to_json() const;
  // Takes over the keys of a JSON object. For any other text it is false and changes nothing.
  bool from_json(std::string_view text);

 private:
  [[nodiscard]] const nlohmann::json& at(std::string_view key) const;
  void set(std::string_view key, nlohmann::json value);

  std::unique_ptr<nlohmann::json> values_;
  std::uint64_t revision_ = 0;
};

}  // namespace gates
