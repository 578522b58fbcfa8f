#pragma once

#include <span>
#include <string_view>

#include "engine/scene.h"

namespace gates {

class Gui;

// A method that buttons and animation events call by name.
struct Handler {
  std::string_view name;
  void (*call)(Script&);
};

template <class Class, void (Class::*method)()>
constexpr Handler handler(std::string_view name) {
  return {name, [](Script& script) { (static_cast<Class&>(script).*method)(); }};
}

// One row of a class's handler table. A macro, so that name and method cannot drift apart.
#define GATES_HANDLER(Class, method) ::gates::handler<Class, &Class::method>(#method)

// Behaviour on a scene object. The engine calls its steps while the object is shown.
class Script : public Component {
 public:
  [[nodiscard]] virtual std::span<const Handler> handlers() const { return {}; }
  // Null when the script has no handler of that name.
  [[nodiscard]] const Handler* find_handler(std::string_view name) const;
  void call(const Handler& handler);

  // Runs `step`, and turns a script error in it into a logged one.
  template <class Step>
  void guarded(std::string_view step_name, const Step& step) {
    try {
      step();
    } catch (const ScriptError& error) {
      report(step_name, error);
    }
  }

 protected:
  virtual void on_create() {}
  virtual void on_enable() {}
  // Once, before the script's first physics step or frame.
  virtual void on_start() {}
  virtual void on_physics_step() {}
  virtual void on_frame() {}
  virtual void on_gui(Gui& /*gui*/) {}
  // Only before a frame is drawn, so it must not change how the game plays. It may come before
  // `on_start`.
  virtual void on_draw() {}

  void start(Routine routine) { scene().scheduler().start(*this, std::move(routine)); }

  [[nodiscard]] Scene& scene() const { return object().scene(); }
  [[nodiscard]] Clock& clock() const { return scene().services().clock; }
  [[nodiscard]] Device& device() const { return scene().services().device; }
  [[nodiscard]] Log& log() const { return scene().services().log; }
  [[nodiscard]] Preferences& preferences() const { return scene().services().preferences; }
  [[nodiscard]] Random& random() const { return scene().services().random; }
  [[nodiscard]] Resources& resources() const { return scene().services().resources; }
  [[nodiscard]] SceneLoader& scenes() const { return scene().services().scenes; }

 private:
  friend class Scene;

  void report(std::string_view step_name, const ScriptError& error) const;

  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
};

// A handler of one script. The name is checked when the binding is made, not when it is used.
class Binding {
 public:
  Binding() = default;
  Binding(Script& script, std::string_view handler_name);

  // Empty when nothing is bound.
  [[nodiscard]] std::string_view name() const { return handler_ != nullptr ? handler_->name : ""; }
  void operator()() const {
    if (script_) script_->call(*handler_);
  }

 private:
  Ref<Script> script_;
  const Handler* handler_ = nullptr;
};

}  // namespace gates
