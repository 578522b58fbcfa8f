#pragma once

#include <iostream>
#include <set>
#include <string>
#include <string_view>

namespace gates {

class Log {
 public:
  // A null `debug` stream silences the debug lines.
  explicit Log(std::ostream& errors = std::cerr, std::ostream* debug = nullptr)
      : errors_(&errors), debug_(debug) {}

  void debug(std::string_view line) const {
    if (debug_ != nullptr) *debug_ << line << '\n' << std::flush;
  }

  // Trouble with the machine, such as a full disk, as opposed to a fault in the game.
  void notice(std::string_view line) const { *errors_ << line << '\n'; }

  // A fault in a script or in content. One that repeats every frame is written once.
  void error(const std::string& line) {
    if (reported_.insert(line).second) notice("error: " + line);
  }

  [[nodiscard]] std::size_t error_count() const { return reported_.size(); }

 private:
  std::ostream* errors_;
  std::ostream* debug_;
  std::set<std::string> reported_;
};

}  // namespace gates
