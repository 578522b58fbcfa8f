#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace gates {

// The machine cannot run the game. `what()` is one line for the user.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void fail_with_sdl_error(const std::string& what) {
  throw PlatformError(what + " (" + SDL_GetError() + ")");
}

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* resource) const {
    release(resource);
  }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

}  // namespace gates
