/*
 * Opens web addresses in the user's browser and logs a failure. On desktop Linux a child process
 * does the work and its result arrives later, so poll has to be called repeatedly; elsewhere SDL
 * answers at once.
 */
#include "platform/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/sdl.h"

namespace gates {

#if defined(__linux__) && !defined(__ANDROID__)

// On this platform `SDL_OpenURL` starts the same program, but reports success whatever comes of it.
void Browser::open(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  // The spawn call wants writable strings and a null at the end, hence the local copies.
  const std::array<char*, 3> words{program.data(), argument.data(), nullptr};

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // The error number is the return value, not errno.
  const int error = posix_spawnp(&child, program.c_str(), &quiet, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);

  if (error == 0) {
    opening_[child] = address;
  } else {
    report(address, program + ": " + std::strerror(error));
  }
}

#else

void Browser::open(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) report(address, SDL_GetError());
}

#endif

void Browser::poll() {
  std::erase_if(opening_, [this](const auto& entry) {
    int status = 0;
    // Zero means that the child still runs. Otherwise it has been reaped, and its entry must go,
    // since the system may reuse the process number.
    if (waitpid(entry.first, &status, WNOHANG) == 0) return false;
    if (status != 0) report(entry.second, "no browser took it");
    return true;
  });
}

void Browser::report(const std::string& address, const std::string& reason) const {
  log_.notice("cannot open " + address + " (" + reason + ")");
}

}  // namespace gates
