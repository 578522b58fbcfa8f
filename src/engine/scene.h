#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/name_map.h"
#include "engine/object.h"
#include "engine/scheduler.h"
#include "engine/services.h"

namespace gates {

class Animator;
class Button;
class Gui;
class Script;

// The objects of one screen, with their scripts and routines. All of them end with it.
class Scene {
 public:
  Scene(Services& services, std::string name)
      : services_(services), name_(std::move(name)), scheduler_(services.clock) {}

  Ref<Object> main_camera;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Services& services() const { return services_; }
  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
  // In the order of creation.
  [[nodiscard]] const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  [[nodiscard]] const std::vector<Button*>& buttons() const { return buttons_; }

  // Runs `builder`, and only then creates and enables the scripts that it added.
  void build(const std::function<void()>& builder);
  Object& create(std::string name = {});
  // A script on an object of its own.
  template <class T, class... Arguments>
  T& attach(std::string name, Arguments&&... arguments) {
    return create(std::move(name)).template add<T>(std::forward<Arguments>(arguments)...);
  }
  // A script error if the template is missing.
  Object& instantiate(const Template* recipe);
  // After `delay` seconds of scaled time, at the end of a frame. The earliest request holds.
  void destroy(Object& object, float delay);

  // These find only objects that are shown.
  [[nodiscard]] Ref<Object> find(std::string_view name) const { return by_name_.find(name); }
  [[nodiscard]] Ref<Object> find_tagged(std::string_view tag) const { return by_tag_.find(tag); }

  // The phases of a frame. `Engine::step` gives their order.
  void start_scripts();
  void run_physics_step();
  void run_frame_steps();
  void run_animators();
  void run_gui(Gui& gui);
  void destroy_due();
  void prepare_to_draw();

 private:
  friend class Object;

  class Index {
   public:
    void add(const std::string& key, Object& object);
    void remove(const std::string& key, Object& object);
    [[nodiscard]] Ref<Object> find(std::string_view key) const;

   private:
    NameMap<std::vector<Object*>> entries_;
  };

  struct Destruction {
    Ref<Object> object;
    Ticks due;
  };

  template <class Step>
  void for_running_scripts(std::string_view step_name, const Step& step);
  void enrol(Component& component);
  void follow_activation(Object& object);
  static void follow_activation(Script& script);
  void remove(Object& object);

  Services& services_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Script*> scripts_;
  std::vector<Animator*> animators_;
  std::vector<Button*> buttons_;
  Index by_name_;
  Index by_tag_;
  std::vector<Destruction> destructions_;
  Scheduler scheduler_;
  bool building_ = false;
};

}  // namespace gates
