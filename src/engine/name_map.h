#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace gates {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

// A hash map that is searched by `string_view`, without making a string for each look-up.
template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

}  // namespace gates
