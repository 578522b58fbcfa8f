/*
 * Owns the objects of a screen and takes their components through the phases of a frame. `enrol`
 * files scripts, animators and buttons in flat lists, which the phases walk by index.
 * `follow_activation` enables a script when its object is shown; `start_scripts` then starts it,
 * and only a script both enabled and started gets physics, frame and GUI steps. `destroy` merely
 * queues a request, and `destroy_due` later carries it out through `remove`, which shrinks those
 * lists.
 */
#include "engine/scene.h"

#include <algorithm>
#include <utility>

#include "engine/animator.h"
#include "engine/ui.h"

namespace gates {

void Scene::Index::add(const std::string& key, Object& object) {
  if (!key.empty()) entries_[key].push_back(&object);
}

void Scene::Index::remove(const std::string& key, Object& object) {
  // An emptied list stays under its key; `find` treats it like a missing one.
  if (!key.empty()) std::erase(entries_[key], &object);
}

Ref<Object> Scene::Index::find(std::string_view key) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return {};
  // When several objects share a key, the one added first wins among those shown.
  const auto found = std::ranges::find_if(entry->second, &Object::shown);
  return found != entry->second.end() ? Ref<Object>(**found) : Ref<Object>();
}

void Scene::build(const std::function<void()>& builder) {
  // New scripts go to the end of the list. With 5 present, a builder that adds 2 and a nested
  // build that adds 1 leave indices 5 to 7 to the outermost call.
  const std::size_t first_new = scripts_.size();
  const bool nested = std::exchange(building_, true);
  try {
    builder();
  } catch (const ScriptError& error) {
    services_.log.error("building " + name_ + ": " + error.what());
  }
  building_ = nested;
  if (nested) return;
  // The size is read anew because `on_create` may add scripts. One that a build of its own has
  // already enabled is not enabled twice.
  for (std::size_t index = first_new; index < scripts_.size(); ++index) {
    follow_activation(*scripts_[index]);
  }
}

Object& Scene::create(std::string name) {
  Object& object = *objects_.emplace_back(std::make_unique<Object>(*this, std::move(name)));
  by_name_.add(object.name(), object);
  return object;
}

Object& Scene::instantiate(const Template* recipe) {
  if (recipe == nullptr) throw ScriptError("missing template");
  Object& copy = create(recipe->name + "(Clone)");
  // `build` logs a script error in the recipe, so the caller still gets the copy, as far as it was
  // built.
  build([&] { recipe->build(copy); });
  return copy;
}

void Scene::destroy(Object& object, float delay) {
  destructions_.push_back({object, services_.clock.now() + to_ticks(delay)});
  // A script that asks again in every frame of a pause must not make the list grow.
  const auto first = std::ranges::find(destructions_, &object,
                                       [](const Destruction& entry) { return entry.object.get(); });
  // The new entry guarantees a match. If the first is due at tick 500 and the new one at 300, the
  // first becomes 300 and the new one is dropped.
  first->due = std::min(first->due, destructions_.back().due);
  if (&*first != &destructions_.back()) destructions_.pop_back();
}

// By index, because a step may spawn objects with scripts of their own.
template <class Step>
void Scene::for_running_scripts(std::string_view step_name, const Step& step) {
  // The count is fixed beforehand, so scripts added by a step wait for a later pass.
  for (std::size_t index = 0, count = scripts_.size(); index < count; ++index) {
    Script& script = *scripts_[index];
    if (script.enabled_ && script.started_) script.guarded(step_name, [&] { step(script); });
  }
}

void Scene::start_scripts() {
  for (std::size_t index = 0, count = scripts_.size(); index < count; ++index) {
    Script& script = *scripts_[index];
    // The order of the tests matters: a hidden script stays unstarted until it is shown. It is
    // marked before `on_start` runs, so an error there does not cause a second try.
    if (script.enabled_ && !std::exchange(script.started_, true)) {
      script.guarded("start", [&] { script.on_start(); });
    }
  }
}

void Scene::run_physics_step() {
  for_running_scripts("physics step", [](Script& script) { script.on_physics_step(); });
}

void Scene::run_frame_steps() {
  for_running_scripts("frame", [](Script& script) { script.on_frame(); });
}

void Scene::run_gui(Gui& gui) {
  for_running_scripts("GUI pass", [&](Script& script) { script.on_gui(gui); });
}

// Also for scripts that were first shown in this frame, and start only in the next.
void Scene::prepare_to_draw() {
  for (std::size_t index = 0, count = scripts_.size(); index < count; ++index) {
    Script& script = *scripts_[index];
    if (script.enabled_) script.guarded("drawing", [&] { script.on_draw(); });
  }
}

void Scene::run_animators() {
  for (std::size_t index = 0, count = animators_.size(); index < count; ++index) {
    Animator& animator = *animators_[index];
    // Asked of the object directly, since `follow_activation` keeps track of scripts only.
    if (animator.object().shown()) animator.advance(services_.clock.frame_ticks());
  }
}

void Scene::destroy_due() {
  for (const Destruction& entry : destructions_) {
    // Removing a parent also removes its children, so a later entry for a child is empty by now
    // and is skipped.
    if (entry.object && entry.due <= services_.clock.now()) remove(*entry.object);
  }
  std::erase_if(destructions_, [](const Destruction& entry) { return !entry.object; });
}

void Scene::enrol(Component& component) {
  if (auto* script = dynamic_cast<Script*>(&component)) scripts_.push_back(script);
  if (auto* animator = dynamic_cast<Animator*>(&component)) animators_.push_back(animator);
  if (auto* button = dynamic_cast<Button*>(&component)) buttons_.push_back(button);
}

void Scene::follow_activation(Object& object) {
  if (building_) return;
  for (std::size_t index = 0, count = scripts_.size(); index < count; ++index) {
    // Climbs towards the root; meeting `object` means that the script lies in its subtree.
    const Object* owner = &scripts_[index]->object();
    while (owner != nullptr && owner != &object) owner = owner->parent();
    if (owner != nullptr) follow_activation(*scripts_[index]);
  }
}

void Scene::follow_activation(Script& script) {
  // Set before the callbacks, so that another visit caused by `on_create` returns early. Creation
  // happens once, enabling at each change from hidden to shown.
  const bool was_enabled = std::exchange(script.enabled_, script.object().shown());
  if (was_enabled || !script.enabled_) return;
  if (!std::exchange(script.created_, true)) {
    script.guarded("creation", [&] { script.on_create(); });
  }
  script.guarded("enabling", [&] { script.on_enable(); });
}

void Scene::remove(Object& object) {
  while (!object.children().empty()) remove(*object.children().back());
  const auto belongs = [&](const Component* component) { return &component->object() == &object; };
  std::erase_if(scripts_, belongs);
  std::erase_if(animators_, belongs);
  std::erase_if(buttons_, belongs);
  by_name_.remove(object.name(), object);
  by_tag_.remove(object.tag(), object);
  object.leave_parent();
  // Last, because this frees the object, and the steps above still read its name, tag and parent.
  std::erase_if(objects_, [&](const auto& owned) { return owned.get() == &object; });
}

}  // namespace gates
