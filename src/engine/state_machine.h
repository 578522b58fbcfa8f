#pragma once

#include <string_view>
#include <vector>

namespace gates {

// An animation state machine, as data. An `Animator` runs it. All times are in seconds.
struct StateMachine {
  // Calls the handler of this name on the object's scripts, where one has it.
  struct Event {
    std::string_view handler;
    float time = 0;
  };

  struct State {
    std::string_view name;
    std::string_view tag{};
    std::vector<Event> events{};
    bool drops_request = false;  // a request made in this state is not remembered
  };

  struct Condition {
    enum class Test { equals, was_within, quiet_for, requested, seen_within, seen_after };
    Test test;
    std::string_view subject;
    int value = 0;
    float seconds = 0;
    std::string_view other{};
    bool negated = false;
  };

  struct Transition {
    std::vector<std::string_view> from;  // names or tags
    std::string_view to;
    std::vector<Condition> when{};  // all must hold
    float exit_time = 0;            // the least time spent in the state that is left
    float fade = 0.1F;
  };

  std::vector<std::string_view> parameters;  // bools and ints, all 0 at first
  // Bools that are true for one frame. The latest is remembered until a transition takes it up.
  std::vector<std::string_view> requests;
  std::vector<State> states;            // it starts in the first
  std::vector<Transition> transitions;  // the first that holds is taken, at most one in a frame
};

// The vocabulary of conditions.
namespace when {

using Condition = StateMachine::Condition;

constexpr Condition unless(Condition condition) {
  condition.negated = !condition.negated;
  return condition;
}

constexpr Condition equals(std::string_view parameter, int value) {
  return {Condition::Test::equals, parameter, value};
}
constexpr Condition clear(std::string_view parameter) { return equals(parameter, 0); }
constexpr Condition set(std::string_view parameter) { return unless(clear(parameter)); }
constexpr Condition requested(std::string_view request) {
  return {Condition::Test::requested, request};
}

// The parameter has this value, or had it less than this long ago. A true bool is 1.
constexpr Condition was_within(std::string_view parameter, int value, float seconds) {
  return {Condition::Test::was_within, parameter, value, seconds};
}
// The parameter has been 0 for at least this long.
constexpr Condition quiet_for(std::string_view parameter, float seconds) {
  return {Condition::Test::quiet_for, parameter, 0, seconds};
}

// A state of this name or tag has played less than this long ago.
constexpr Condition seen_within(std::string_view state, float seconds) {
  return {Condition::Test::seen_within, state, 0, seconds};
}
constexpr Condition away_for(std::string_view state, float seconds) {
  return unless(seen_within(state, seconds));
}
// The one has played since the other last did.
constexpr Condition seen_after(std::string_view state, std::string_view other) {
  return {Condition::Test::seen_after, state, 0, 0, other};
}

}  // namespace when
}  // namespace gates
