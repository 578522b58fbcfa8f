#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/object.h"
#include "engine/state_machine.h"

namespace gates {

// Runs a state machine, which must outlive it. An unknown name is a script error, and one in
// a transition is found as the animator is made.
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
  [[nodiscard]] const StateMachine::State& state() const {
    return machine_.states[layers_.back().state];
  }
  [[nodiscard]] bool in(std::string_view state_name) const { return state().name == state_name; }
  [[nodiscard]] bool tagged(std::string_view tag) const { return state().tag == tag; }

  // The current state is the last.
  [[nodiscard]] std::span<const Layer> layers() const { return layers_; }
  [[nodiscard]] const StateMachine& machine() const { return machine_; }

  void advance(Ticks elapsed);

 private:
  static constexpr Ticks never = -std::chrono::hours(24);

  using States = std::vector<std::size_t>;

  struct Parameter {
    std::string_view name;
    int value = 0;
    Ticks last_set = never;           // to anything but 0
    std::map<int, Ticks> last_had{};  // by value
  };

  // A condition and a transition, with their names looked up.
  struct Check {
    const StateMachine::Condition* condition;
    std::size_t parameter = 0;
    States states{}, other_states{};
  };
  struct Exit {
    std::size_t to;
    std::vector<Check> checks;
    Ticks exit_time, fade;
  };

  [[nodiscard]] std::size_t index_of(std::string_view parameter) const;
  [[nodiscard]] std::size_t state_named(std::string_view name) const;
  [[nodiscard]] States states_matching(std::string_view name_or_tag) const;
  [[nodiscard]] bool is_request(std::size_t parameter) const {
    return parameter >= machine_.parameters.size();
  }
  [[nodiscard]] Check resolve(const StateMachine::Condition& condition) const;
  [[nodiscard]] Ticks last_played(const States& states) const;
  [[nodiscard]] bool passes(const Check& check) const;
  void note_parameters();
  void take_transition();
  void send_events(Ticks after, Ticks up_to) const;

  const StateMachine& machine_;
  std::vector<Parameter> parameters_;
  std::vector<Exit> exits_;
  std::vector<std::vector<std::size_t>> exits_of_;  // by state
  std::vector<Ticks> last_played_;                  // by state
  std::vector<Layer> layers_{Layer{}};
  std::optional<std::size_t> request_;
  Ticks now_{};
};

}  // namespace gates
