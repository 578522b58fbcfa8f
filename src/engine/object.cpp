/*
 * Keeps the tree of objects and tells the scene what changes in it. An object stores its placement
 * relative to its parent, and its place in the world is worked out up the chain at each call.
 * Tags, activation and new components are passed on to the scene.
 */
#include "engine/object.h"

#include "engine/scene.h"

namespace gates {

void Object::set_tag(std::string tag) {
  // Has to come while `tag_` still holds the old tag, under which the object was added.
  scene_.by_tag_.remove(tag_, *this);
  tag_ = std::move(tag);
  scene_.by_tag_.add(tag_, *this);
}

void Object::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  scene_.follow_activation(*this);
}

Object& Object::child(std::string name) {
  Object& added = scene_.create(std::move(name));
  added.parent_ = this;
  children_.push_back(&added);
  return added;
}

void Object::set_parent(Object& parent) {
  // Read under the old parent and put back under the new one, which changes the local values but
  // not the place.
  const Rigid placement = world();
  leave_parent();
  parent_ = &parent;
  parent.children_.push_back(this);
  set_world(placement);
  scene_.follow_activation(*this);
}

Rigid Object::world() const {
  const Rigid local{local_position, local_rotation};
  return parent_ != nullptr ? parent_->world() * local : local;
}

mat4 Object::model_matrix() const { return glm::scale(world().matrix(), scale); }

void Object::set_world(const Rigid& placement) {
  const Rigid local = parent_ != nullptr ? parent_->world().inverse() * placement : placement;
  local_position = local.position;
  local_rotation = local.rotation;
}

Component& Object::adopt(std::unique_ptr<Component> component) {
  // Set before enrolling, so that the scene can already ask the component for its object.
  component->object_ = this;
  scene_.enrol(*component);
  return *components_.emplace_back(std::move(component));
}

void Object::leave_parent() {
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

}  // namespace gates
