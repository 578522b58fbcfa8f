#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <initializer_list>

namespace gates {

// Runs `probe` with standard error shut off. As SDL tries one driver after another, the system's
// libraries complain there by the page, which would bury the one line that the user needs.
template <class Probe>
auto quietly(const Probe& probe) {
  const int original = ::dup(STDERR_FILENO);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const bool silenced = original >= 0 && nowhere >= 0 && ::dup2(nowhere, STDERR_FILENO) >= 0;
  const auto result = probe();
  if (silenced) ::dup2(original, STDERR_FILENO);
  for (const int file : {original, nowhere}) {
    if (file >= 0) ::close(file);
  }
  return result;
}

}  // namespace gates
