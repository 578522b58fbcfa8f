#pragma once

#include <functional>
#include <string>

#include "driver.h"

namespace gates {

// The language of `playtest`: a command in one line, and the game's state in one line of JSON.
class Console {
 public:
  using TakePicture = std::function<void(const std::string& path)>;

  Console(Driver& driver, TakePicture take_picture)
      : driver_(driver), take_picture_(std::move(take_picture)) {}

  std::string answer(const std::string& line);

 private:
  void obey(const std::string& command, std::istream& arguments);

  Driver& driver_;
  TakePicture take_picture_;
};

}  // namespace gates
