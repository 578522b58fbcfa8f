#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/object.h"
#include "engine/state_machine.h"

namespace gates {

// Runs a state machine, which must outlive it. An unknown parameter is a script error.
class Animator : public Component {
 public:
  // A state that shows. Each is blended over the ones before it by its weight.
  struct Layer {
    std::size_t state = 0;
    Ticks time{};
    Ticks fade{};

    [[nodiscard]] float weight() const;
  };

  explicit Animator(const StateMachine& machine);

  void set_bool(std::string_view name, bool value) { set_int(name, value ? 1 : 0); }
  void set_int(std::string_view name, int value) { parameters_[index_of(name)].value = value; }
  [[nodiscard]] int get(std::string_view name) const { return parameters_[index_of(name)].value; }

  // During a cross-fade the current state is the one that is fading in.
  [[nodiscard]] const StateMachine::State& state() const { return state_of(layers_.back()); }
  [[nodiscard]] bool in(std::string_view state_name) const { return state().name == state_name; }
  [[nodiscard]] bool tagged(std::string_view tag) const { return state().tag == tag; }

  // The current state is the last.
  [[nodiscard]] std::span<const Layer> layers() const { return layers_; }
  [[nodiscard]] const StateMachine::State& state_of(const Layer& layer) const {
    return machine_.states[layer.state];
  }

  void advance(Ticks elapsed);

 private:
  static constexpr Ticks never = -std::chrono::hours(24);

  struct Parameter {
    std::string_view name;
    int value = 0;
    Ticks last_set = never;
  };

  [[nodiscard]] std::size_t index_of(std::string_view parameter) const;
  [[nodiscard]] std::size_t state_named(std::string_view name) const;
  [[nodiscard]] Ticks time_since(std::string_view name_or_tag) const;
  [[nodiscard]] bool holds(const StateMachine::Condition& condition) const;
  void note_parameters();
  void take_transition();
  void send_events(Ticks after, Ticks up_to) const;

  const StateMachine& machine_;
  std::vector<Parameter> parameters_;
  std::vector<std::vector<const StateMachine::Transition*>> exits_;  // by state
  std::vector<Ticks> last_played_;                                   // by state
  std::vector<Layer> layers_{Layer{}};
  std::string_view request_;
  Ticks now_{};
};

}  // namespace gates
