#pragma once

#include <sys/types.h>

#include <map>
#include <string>

#include "engine/log.h"

namespace gates {

// Opens web addresses, and says in one line when it cannot.
class Browser {
 public:
  explicit Browser(const Log& log) : log_(log) {}

  void open(const std::string& address);
  // Looks at how the earlier ones have turned out, without waiting for any.
  void poll();

 private:
  void report(const std::string& address, const std::string& reason) const;

  const Log& log_;
  std::map<pid_t, std::string> opening_;  // addresses, by the process that opens them
};

}  // namespace gates
