#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <sstream>

#include "engine/engine.h"

namespace gates {

// A script whose steps are whatever the test puts in.
class Probe : public Script {
 public:
  std::map<std::string, std::function<void()>> steps;

  using Script::start;

  [[nodiscard]] std::span<const Handler> handlers() const override {
    static constexpr std::array table{GATES_HANDLER(Probe, click), GATES_HANDLER(Probe, press),
                                      GATES_HANDLER(Probe, release)};
    return table;
  }
  void click() { run("click"); }
  void press() { run("press"); }
  void release() { run("release"); }

 private:
  void on_create() override { run("create"); }
  void on_enable() override { run("enable"); }
  void on_start() override { run("start"); }
  void on_physics_step() override { run("physics"); }
  void on_frame() override { run("frame"); }
  void on_gui(Gui& /*gui*/) override { run("gui"); }

  void run(const std::string& step) {
    if (steps.contains(step)) steps[step]();
  }
};

// The engine with nothing of the game in it.
class BareEngine : public testing::Test {
 protected:
  // Makes it the present scene, and runs its first frame.
  void open(std::function<void(Scene&)> build) {
    engine.services().scenes.define({"test", std::move(build)});
    engine.services().scenes.load("test");
    step();
  }

  void step(int frames = 1) {
    for (; frames > 0; --frames) engine.step();
  }

  // A probe that writes these steps of its own to `trace`, each after `prefix`.
  Probe& tracer(Object& object, const std::vector<std::string>& steps,
                const std::string& prefix = {}) {
    auto& probe = object.add<Probe>();
    for (const auto& name : steps) {
      probe.steps[name] = [this, line = prefix + name] { trace.push_back(line); };
    }
    return probe;
  }

  Clock& clock() { return engine.services().clock; }

  Host host;
  std::ostringstream errors;
  Log log{errors};
  Engine engine{host, log, 1};
  std::vector<std::string> trace;
};

}  // namespace gates
