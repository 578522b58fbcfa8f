/*
 * Steps a state machine through game time and keeps the stack of states that are cross-fading.
 * Names are turned into indices once, at construction, so that a frame's tests only compare
 * numbers and moments. Each advance records the parameters, ages the layers, sends the events that
 * were passed and then takes at most one transition. The conditions draw on that record: when a
 * value was last held, when a state last played, and which request is still waiting.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/script.h"

namespace gates {

using Test = StateMachine::Condition::Test;

// Counts the frame of entry, so that a new state shows in that very frame.
float Animator::Layer::weight() const {
  // With a fade of three frames the weight runs 1/4, 2/4, 3/4, 1. Without a fade it is 1 at once,
  // and the added frame keeps the divisor above zero.
  return saturate(to_seconds(time + frame_length) / to_seconds(fade + frame_length));
}

Animator::Animator(const StateMachine& machine)
    : machine_(machine),
      exits_of_(machine.states.size()),
      last_played_(machine.states.size(), never) {
  // Plain parameters must come before requests, because is_request tells them apart by index
  // alone.
  for (const auto name : machine.parameters) parameters_.push_back({name});
  for (const auto name : machine.requests) parameters_.push_back({name});
  for (const auto& [from, to, when, exit_time, fade] : machine.transitions) {
    for (const auto source : from) {
      for (const std::size_t state : states_matching(source)) {
        // The index of the exit that is pushed after this loop. Each state's list keeps the
        // machine's order, which decides between exits that hold at the same time.
        exits_of_[state].push_back(exits_.size());
      }
    }
    exits_.push_back({state_named(to), {}, to_ticks(exit_time), to_ticks(fade)});
    for (const auto& condition : when) exits_.back().checks.push_back(resolve(condition));
  }
}

void Animator::advance(Ticks elapsed) {
  // In a pause nothing is recorded or sent, and no transition is taken.
  if (elapsed == Ticks{}) return;
  now_ += elapsed;
  note_parameters();

  last_played_[layers_.back().state] = now_;
  for (Layer& layer : layers_) layer.time += elapsed;
  // Sent before the transition, so the events belong to the state that was playing, and a
  // parameter set by a handler already counts for an equals test in this frame.
  send_events(layers_.back().time - elapsed, layers_.back().time);
  take_transition();
  while (layers_.size() > 1 && layers_[1].weight() >= 1) layers_.erase(layers_.begin());
}

std::size_t Animator::index_of(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters_, parameter, &Parameter::name);
  if (found == parameters_.end()) throw ScriptError("no parameter " + std::string(parameter));
  return static_cast<std::size_t>(found - parameters_.begin());
}

std::size_t Animator::state_named(std::string_view name) const {
  const auto found = std::ranges::find(machine_.states, name, &StateMachine::State::name);
  if (found == machine_.states.end()) throw ScriptError("no state " + std::string(name));
  return static_cast<std::size_t>(found - machine_.states.begin());
}

// A tag can yield several states. The result is never empty, since no match throws.
Animator::States Animator::states_matching(std::string_view name_or_tag) const {
  States found;
  for (std::size_t index = 0; index < machine_.states.size(); ++index) {
    const StateMachine::State& state = machine_.states[index];
    if (state.name == name_or_tag || state.tag == name_or_tag) found.push_back(index);
  }
  if (found.empty()) throw ScriptError("no state or tag " + std::string(name_or_tag));
  return found;
}

Animator::Check Animator::resolve(const StateMachine::Condition& condition) const {
  Check check{&condition};
  // For these two tests the subject names states, for the rest a parameter.
  if (condition.test == Test::seen_within || condition.test == Test::seen_after) {
    check.states = states_matching(condition.subject);
  } else {
    check.parameter = index_of(condition.subject);
  }
  if (condition.test == Test::seen_after) check.other_states = states_matching(condition.other);
  if (condition.test == Test::requested && !is_request(check.parameter)) {
    throw ScriptError("no request " + std::string(condition.subject));
  }
  return check;
}

Ticks Animator::last_played(const States& states) const {
  Ticks latest = never;
  for (const std::size_t state : states) latest = std::max(latest, last_played_[state]);
  return latest;
}

// The bare test, before any negation.
bool Animator::passes(const Check& check) const {
  const StateMachine::Condition& condition = *check.condition;
  // The limit itself is excluded: with 0.5 seconds, a moment exactly that long ago is no longer
  // recent.
  const auto is_recent = [&](Ticks moment) { return now_ - moment < to_ticks(condition.seconds); };
  switch (condition.test) {
    case Test::equals: return parameters_[check.parameter].value == condition.value;
    case Test::was_within: {
      const auto& last_had = parameters_[check.parameter].last_had;
      return last_had.contains(condition.value) && is_recent(last_had.at(condition.value));
    }
    // A parameter held at anything but 0 is stamped again at each advance, so the quiet time
    // starts when it returns to 0.
    case Test::quiet_for: return !is_recent(parameters_[check.parameter].last_set);
    case Test::requested: return request_ == check.parameter;
    case Test::seen_within: return is_recent(last_played(check.states));
    // False if none of the states has played, as no moment is earlier than never.
    case Test::seen_after: return last_played(check.states) > last_played(check.other_states);
  }
  return false;
}

void Animator::note_parameters() {
  // Cleared before the loop, so a request whose parameter is set in this frame is still taken up.
  if (state().drops_request) request_.reset();
  for (std::size_t index = 0; index < parameters_.size(); ++index) {
    Parameter& parameter = parameters_[index];
    parameter.last_had[parameter.value] = now_;
    if (parameter.value == 0) continue;
    parameter.last_set = now_;
    // The newest request replaces a waiting one. If several are set together, the last in order
    // wins.
    if (is_request(index)) request_ = index;
  }
}

void Animator::take_transition() {
  const auto holds = [this](const Check& check) {
    return passes(check) != check.condition->negated;
  };
  const auto takes_request = [](const Check& check) {
    return check.condition->test == Test::requested;
  };
  const Layer& current = layers_.back();
  for (const std::size_t index : exits_of_[current.state]) {
    const Exit& exit = exits_[index];
    // An exit without checks is taken as soon as its exit time is reached.
    if (current.time < exit.exit_time || !std::ranges::all_of(exit.checks, holds)) continue;
    // Used up, so that it cannot trigger a second transition unless its parameter is still set at
    // the next advance.
    if (std::ranges::any_of(exit.checks, takes_request)) request_.reset();
    // This may move the layers and leave `current` dangling, so nothing may read it from here on.
    layers_.push_back({exit.to, {}, exit.fade});
    // Covers events at time 0, which the next advance leaves out because its window starts just
    // after 0.
    send_events(never, {});
    return;
  }
}

void Animator::send_events(Ticks after, Ticks up_to) const {
  for (const auto& event : state().events) {
    const Ticks time = to_ticks(event.time);
    // The start is excluded and the end included, so windows that follow each other neither repeat
    // nor miss an event: one at 0.10 goes out in 0.08 to 0.10, not in 0.10 to 0.12.
    if (time <= after || time > up_to) continue;
    for (const auto& component : object().components()) {
      auto* script = dynamic_cast<Script*>(component.get());
      if (script == nullptr) continue;
      if (const Handler* handler = script->find_handler(event.handler)) script->call(*handler);
    }
  }
}

}  // namespace gates
