#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"

namespace gates {

class Script;

// Runs a scene's timed routines, oldest first. A routine ends with the script that started it.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  void start(Script& owner, Routine routine);
  void resume_due();

 private:
  struct Entry {
    Ref<Script> owner;
    Routine routine;
    std::int64_t last_frame = 0;
    Ticks due{};
  };

  void advance(std::size_t index);

  const Clock& clock_;
  std::vector<Entry> entries_;
};

}  // namespace gates
