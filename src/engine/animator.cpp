#include "engine/animator.h"

#include <algorithm>

#include "engine/script.h"

namespace gates {
namespace {

using Test = StateMachine::Condition::Test;

bool matches(const StateMachine::State& state, std::string_view name_or_tag) {
  return state.name == name_or_tag || state.tag == name_or_tag;
}

}  // namespace

// Counts the frame of entry, so that a new state shows in that very frame.
float Animator::Layer::weight() const {
  return saturate(to_seconds(time + frame_length) / to_seconds(fade + frame_length));
}

Animator::Animator(const StateMachine& machine)
    : machine_(machine), exits_(machine.states.size()), last_played_(machine.states.size(), never) {
  for (const auto name : machine.parameters) parameters_.push_back({name});
  for (const auto name : machine.requests) parameters_.push_back({name});
  for (const auto& transition : machine.transitions) {
    for (std::size_t index = 0; index < exits_.size(); ++index) {
      const auto is_source = [&](auto from) { return matches(machine.states[index], from); };
      if (std::ranges::any_of(transition.from, is_source)) exits_[index].push_back(&transition);
    }
  }
}

void Animator::advance(Ticks elapsed) {
  now_ += elapsed;
  note_parameters();
  if (elapsed == Ticks{}) return;

  last_played_[layers_.back().state] = now_;
  for (Layer& layer : layers_) layer.time += elapsed;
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

Ticks Animator::time_since(std::string_view name_or_tag) const {
  Ticks latest = never;
  for (std::size_t index = 0; index < last_played_.size(); ++index) {
    if (matches(machine_.states[index], name_or_tag)) {
      latest = std::max(latest, last_played_[index]);
    }
  }
  return now_ - latest;
}

bool Animator::holds(const StateMachine::Condition& condition) const {
  const auto [test, subject, value] = condition;
  switch (test) {
    case Test::equals: return get(subject) == static_cast<int>(value);
    case Test::differs: return get(subject) != static_cast<int>(value);
    case Test::requested: return request_ == subject;
    case Test::quiet_for: return now_ - parameters_[index_of(subject)].last_set >= to_ticks(value);
    case Test::away_for: return time_since(subject) >= to_ticks(value);
    case Test::seen_within: return time_since(subject) < to_ticks(value);
  }
  return false;
}

void Animator::note_parameters() {
  if (state().drops_request) request_ = {};
  for (std::size_t index = 0; index < parameters_.size(); ++index) {
    Parameter& parameter = parameters_[index];
    if (parameter.value == 0) continue;
    parameter.last_set = now_;
    if (index >= machine_.parameters.size()) request_ = parameter.name;
  }
}

void Animator::take_transition() {
  const Layer& current = layers_.back();
  for (const auto* transition : exits_[current.state]) {
    const auto is_met = [this](const auto& condition) { return holds(condition); };
    if (current.time < to_ticks(transition->exit_time)) continue;
    if (!std::ranges::all_of(transition->when, is_met)) continue;

    const auto takes_request = [](const auto& met) { return met.test == Test::requested; };
    if (std::ranges::any_of(transition->when, takes_request)) request_ = {};
    layers_.push_back({state_named(transition->to), {}, to_ticks(transition->fade)});
    send_events(never, {});
    return;
  }
}

void Animator::send_events(Ticks after, Ticks up_to) const {
  for (const auto& event : state().events) {
    const Ticks time = to_ticks(event.time);
    if (time <= after || time > up_to) continue;
    for (const auto& component : object().components()) {
      auto* script = dynamic_cast<Script*>(component.get());
      if (script == nullptr) continue;
      if (const Handler* handler = script->find_handler(event.handler)) script->call(*handler);
    }
  }
}

}  // namespace gates
