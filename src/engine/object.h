#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace gates {

class Object;
class Scene;

// A part of a scene object. It lives exactly as long as the object.
class Component : public Referable {
 public:
  [[nodiscard]] Object& object() const { return *object_; }

 private:
  friend class Object;
  Object* object_ = nullptr;
};

// A node of a scene. `Scene::create` and `Object::child` make one.
class Object : public Referable {
 public:
  Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

  // Relative to the parent. `scale` sizes the object's own model and is not inherited.
  vec3 local_position{0};
  quat local_rotation{1, 0, 0, 0};
  vec3 scale{1};

  [[nodiscard]] Scene& scene() const { return scene_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);

  [[nodiscard]] bool active() const { return active_; }
  // Active, under ancestors that are all active.
  [[nodiscard]] bool shown() const { return active_ && (parent_ == nullptr || parent_->shown()); }
  void set_active(bool active);

  [[nodiscard]] Object* parent() const { return parent_; }
  [[nodiscard]] const std::vector<Object*>& children() const { return children_; }
  Object& child(std::string name = {});
  // Keeps the object where it is in the world.
  void set_parent(Object& parent);

  [[nodiscard]] Rigid world() const;
  // From the space of the object's model into the world.
  [[nodiscard]] mat4 model_matrix() const;
  void set_world(const Rigid& placement);
  [[nodiscard]] vec3 position() const { return world().position; }
  void set_position(vec3 position) { set_world({position, world().rotation}); }

  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }

  template <class T>
  [[nodiscard]] Ref<T> get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return *match;
    }
    return {};
  }

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
    return components_;
  }

 private:
  friend class Scene;

  Component& adopt(std::unique_ptr<Component> component);
  void leave_parent();

  Scene& scene_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace gates
