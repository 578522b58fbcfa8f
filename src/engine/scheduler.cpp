/*
 * Runs coroutines from wait to wait: `start` takes a routine to its first wait at once, and
 * `resume_due` continues it in a later frame, when that wait is over.
 */
#include "engine/scheduler.h"

#include "engine/script.h"

namespace gates {

void Scheduler::start(Script& owner, Routine routine) {
  entries_.push_back({owner, std::move(routine)});
  advance(entries_.size() - 1);
}

void Scheduler::resume_due() {
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    const Entry& entry = entries_[index];
    const bool due = entry.last_frame < clock_.frame() && entry.due <= clock_.now();
    if (due && entry.owner && !entry.routine.ended()) advance(index);
  }
  // Erased only after the walk, so that indices hold. A routine that threw counts as ended too.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner || entry.routine.ended(); });
}

// By index, because a step that starts another routine makes `entries_` grow.
void Scheduler::advance(std::size_t index) {
  entries_[index].owner->guarded("routine", [&] {
    const Ticks wait = entries_[index].routine.advance();
    entries_[index].last_frame = clock_.frame();
    entries_[index].due = clock_.now() + wait;
  });
}

}  // namespace gates
