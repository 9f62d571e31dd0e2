/*
 * Keeps the tree of objects and drives their components through creation, running and destruction.
 * Attach enters a component in the lists for its hooks and announces it, or queues it while a
 * builder runs. Refresh works out who is active and running, and calls OnEnable or OnDisable on a
 * change; StartNew then gives OnStart before the first update. Destruction has two steps: items
 * are marked and disabled at once, but stay linked until Sweep runs OnDestroy and frees them. Raw
 * pointers in the lists depend on that delay.
 */
#include "engine/scene/scene_tree.h"

#include "engine/input/pointer.h"
#include "engine/time/scheduler.h"

// Hooks may add to any list here while it is being walked, which is why the loops go by index.
// NOLINTBEGIN(modernize-loop-convert)

namespace qm {
namespace {

// Removes the item from the list and passes on its ownership, keeping the order of the rest. The
// item must be in the list, since the search result is used unchecked.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T& item) {
  const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
  auto taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

Object& SceneTree::Create(Object* parent, std::string name, const Place& place) {
  auto object = std::make_unique<Object>(Object::Key(), std::move(name));
  object->_own.place = place;
  if (parent) object->_own.layer = parent->_own.layer;
  return Adopt(std::move(object), parent);
}

Object& SceneTree::Adopt(std::unique_ptr<Object> object, Object* parent) {
  Object& adopted = *object;
  // Must be set before SiblingsOf, which picks the list by the parent.
  adopted._parent = parent;
  CountLayouts(parent, adopted._layouts);
  SiblingsOf(adopted).push_back(std::move(object));
  PoseChanged();
  // Nothing below a destroyed object may stay live, because Sweep frees it along with that object.
  if (parent && parent->IsDestroyed()) MarkDestroyed(adopted);
  Refresh(adopted);
  return adopted;
}

// Leaves `_parent` as it was; the caller must adopt the object elsewhere or free it.
std::unique_ptr<Object> SceneTree::Detach(Object& object) {
  CountLayouts(object._parent, -object._layouts);
  return Take(SiblingsOf(object), object);
}

// The object becomes the last child of its new parent. A destroyed object stays put, so that Sweep
// finds it where it was marked.
void SceneTree::Move(Object& object, Object* parent) {
  if (object.IsDestroyed() || object._parent == parent) return;
  for (const Object* above = parent; above; above = above->_parent) {
    if (above == &object) throw std::logic_error("an object cannot be put under itself: " + object.Path());
  }
  Adopt(Detach(object), parent);
}

void SceneTree::Keep(Object& object) {
  Move(object, nullptr);
  object._kept = true;
  // Move refreshed before the mark was set, or did nothing for a root, so this is what spreads
  // `_kept` to the children.
  Refresh(object);
}

// Covers the same objects and components that CopyEnrolled copies. The whole original is enrolled
// before copying starts, so a Ref can point to a part that is copied later.
void SceneTree::Enrol(const Object& object, detail::CopyScope& scope) {
  scope.Enrol(object);
  for (const auto& component : object._components) {
    if (component->_copy && !component->IsDestroyed()) scope.Enrol(*component);
  }
  for (const auto& child : object._children) {
    if (!child->IsDestroyed()) Enrol(*child, scope);
  }
}

Object& SceneTree::CopyEnrolled(const Object& original, Object* parent) {
  Object& copy = Adopt(std::make_unique<Object>(Object::Key(), original), parent);
  for (const auto& component : original._components) {
    if (!component->_copy || component->IsDestroyed()) continue;
    detail::SetNextHost(copy);
    Attach(component->_copy(*component));
  }
  for (const auto& child : original._children) {
    if (!child->IsDestroyed()) CopyEnrolled(*child, &copy);
  }
  return copy;
}

Object& SceneTree::Copy(const Object& original, Object* parent) {
  Object* copy = nullptr;
  // Holds OnCreate back until the copy is complete and under its final parent.
  Building([&] {
    {
      detail::CopyScope scope;
      Enrol(original, scope);
      // Made as a root first, so that copying an object into itself comes to an end.
      copy = &CopyEnrolled(original, nullptr);
    }
    Move(*copy, parent);
  });
  return *copy;
}

void SceneTree::Attach(std::unique_ptr<Component> owned) {
  Component& component = *owned;
  component._takesPointers = dynamic_cast<PointerTarget*>(&component) != nullptr;
  component.Obj()._components.push_back(std::move(owned));
  _components.push_back(&component);
  if (component._hooks & Component::kFixedUpdateHook) _fixedUpdaters.push_back(&component);
  if (component._hooks & Component::kUpdateHook) _updaters.push_back(&component);
  if (component._hooks & Component::kLateUpdateHook) _lateUpdaters.push_back(&component);
  if (component._hooks & Component::kLayoutHook) CountLayouts(&component.Obj(), 1);
  if (component._hooks & Component::kDrawHook) component.Obj()._drawers.push_back(&component);
  if (component._hooks & Component::kRestlessHook) _restless.push_back(&component);
  if (component._hooks & Component::kRestlessLayoutHook) _restlessLayouts.push_back(&component);
  PoseChanged();
  // Under a destroyed object the component is marked at once and never created, so it gets neither
  // OnCreate nor OnDestroy.
  if (component.Obj().IsDestroyed()) {
    MarkDestroyed(component);
  } else if (_builders > 0) {
    _uncreated.push_back(&component);
  } else {
    Announce(component);
  }
}

void SceneTree::Announce(Component& component) {
  if (component.IsDestroyed()) return;
  // Set before the hook, so that a Refresh caused by OnCreate can already enable the component. If
  // OnCreate destroys it, the Refresh below does not enable it.
  component._created = true;
  component.OnCreate();
  Refresh(component);
}

// Builders may nest, and only the return of the outermost one announces the queue. If a builder
// throws, the depth is restored but the queue is left for the next outermost return.
void SceneTree::Building(const Action& build) {
  ++_builders;
  try {
    build();
  } catch (...) {
    --_builders;
    throw;
  }
  if (--_builders == 0) CreateNew();
}

void SceneTree::CreateNew() {
  // The queue is swapped out first, so a builder run by one of these hooks fills and empties a
  // queue of its own.
  for (Component* component : std::exchange(_uncreated, {})) Announce(*component);
}

// Settles a parent before its children, as they read its `_active` and `_kept`. A root keeps its
// own `_kept`. Components are only collected here, because their hooks could change the lists
// being walked.
void SceneTree::Propagate(Object& object, std::vector<Component*>& affected, bool& deactivated) {
  const bool active =
      object._own.activeSelf && !object.IsDestroyed() && (!object._parent || object._parent->_active);
  if (object._parent) object._kept = object._parent->_kept;
  if (active != object._active) {
    object._active = active;
    deactivated |= !active;
    for (const auto& component : object._components) affected.push_back(component.get());
  }
  for (const auto& child : object._children) Propagate(*child, affected, deactivated);
}

void SceneTree::Refresh(Object& object) {
  DrawnChanged();
  std::vector<Component*> affected;
  bool deactivated = false;
  Propagate(object, affected, deactivated);
  if (deactivated) Scheduler::Current().StopRoutinesOfInactive();
  // By now the whole subtree has its new state, so no hook sees it half switched. Each component
  // is checked again, since an earlier hook may have changed things back.
  for (Component* component : affected) Refresh(*component);
}

void SceneTree::Refresh(Component& component) {
  const bool running =
      component._created && component._enabled && !component.IsDestroyed() && component.Obj()._active;
  if (running == component._running) return;
  // Stored before the hooks, so a nested Refresh compares with the new state and does not repeat
  // the call.
  component._running = running;
  DrawnChanged();
  if (!running) return component.OnDisable();
  // A component disabled and enabled again before its start is queued twice; StartNew passes over
  // the second entry.
  if (!component._started) _unstarted.push_back(&component);
  component.OnEnable();
}

void SceneTree::MarkDestroyed(Component& component) {
  // Keeps an item from being listed twice, which would run OnDestroy twice and unlink it twice.
  if (component.IsDestroyed()) return;
  component.MarkDestroyed();
  _destroyedComponents.push_back(&component);
}

void SceneTree::MarkDestroyed(Object& object) {
  if (object.IsDestroyed()) return;
  object.MarkDestroyed();
  _destroyedObjects.push_back(&object);
  for (const auto& component : object._components) MarkDestroyed(*component);
  for (const auto& child : object._children) MarkDestroyed(*child);
}

// Everything is marked before Refresh runs the OnDisable hooks, so they already find the whole
// subtree destroyed.
void SceneTree::Destroy(Object& object) {
  MarkDestroyed(object);
  Refresh(object);
}

void SceneTree::Destroy(Component& component) {
  MarkDestroyed(component);
  PoseChanged();
  Refresh(component);
}

void SceneTree::DestroyRoots(bool keptToo) {
  const auto doomed = [keptToo](const auto& root) { return keptToo || !root->_kept; };
  // A last hook may make new roots, which belong to the old scene too.
  while (std::ranges::any_of(_roots, doomed)) {
    for (const auto& root : _roots) {
      if (doomed(root)) MarkDestroyed(*root);
    }
    for (size_t i = 0; i < _roots.size(); ++i) Refresh(*_roots[i]);
    Sweep();
  }
}

void SceneTree::Sweep() {
  // Going by index also reaches components that an OnDestroy hook destroys, as they are appended
  // to this list.
  for (size_t i = 0; i < _destroyedComponents.size(); ++i) {
    if (_destroyedComponents[i]->_created) _destroyedComponents[i]->OnDestroy();
  }
  Scheduler::Current().Sweep();
  // Done before the early return, so holders that have died are dropped even when nothing else was
  // destroyed.
  std::erase_if(_holders, [](const auto& holder) { return !holder; });
  if (_destroyedComponents.empty() && _destroyedObjects.empty()) return;

  for (auto* list : {&_components, &_fixedUpdaters, &_updaters, &_lateUpdaters, &_restless, &_restlessLayouts,
                     &_uncreated, &_unstarted}) {
    std::erase_if(*list, [](const Component* component) { return component->IsDestroyed(); });
  }
  // Everything is unlinked before anything is freed; a destroyed object takes its own contents along.
  std::vector<std::unique_ptr<SceneItem>> unlinked;
  for (Component* component : std::exchange(_destroyedComponents, {})) {
    // This component goes with its object, and Detach takes its layouts off the ancestors' counts.
    if (component->Obj().IsDestroyed()) continue;
    if (component->_hooks & Component::kLayoutHook) CountLayouts(&component->Obj(), -1);
    std::erase(component->Obj()._drawers, component);
    unlinked.push_back(Take(component->Obj()._components, *component));
  }
  for (Object* object : std::exchange(_destroyedObjects, {})) {
    // Only the topmost destroyed object is detached. If P and its child C are both destroyed, P is
    // taken out and C is freed inside it.
    if (!object->_parent || !object->_parent->IsDestroyed()) unlinked.push_back(Detach(*object));
  }
}

// Repeats because OnStart may enable further components, which land in the fresh queue. One that
// is no longer running is dropped and queued again by Refresh when next enabled. Held ones are put
// back for a later call.
void SceneTree::StartNew() {
  std::vector<Component*> held;
  while (!_unstarted.empty()) {
    for (Component* component : std::exchange(_unstarted, {})) {
      if (!component->_running || component->_started) continue;
      if (IsHeld(*component)) {
        held.push_back(component);
      } else {
        component->_started = true;
        component->OnStart();
      }
    }
  }
  _unstarted = std::move(held);
}

void SceneTree::EachRunning(void (Component::*hook)(), const std::vector<Component*>& users) {
  StartNew();
  for (size_t i = 0; i < users.size(); ++i) {
    Component& component = *users[i];
    // Asked anew for each component, so a hook that disables another or places a hold affects the
    // rest of this pass. A component attached during the pass has not started yet and is passed
    // over.
    if (component._running && component._started && !IsHeld(component)) (component.*hook)();
  }
}

// Keeps `_layouts` equal to the number of layout components on an object and below it. Moving an
// object that counts 2 takes 2 from each old ancestor and adds 2 to each new one.
void SceneTree::CountLayouts(Object* from, int count) {
  for (Object* object = from; object; object = object->_parent) object->_layouts += count;
}

// Skips branches without layout components, and lays out an object before its children. A hold
// does not stop it, as IsHeld is not asked.
void SceneTree::LayoutBelow(Object& object) {
  if (!object._active || object._layouts == 0) return;
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component& component = *object._components[i];
    if (component._hooks & Component::kLayoutHook && component._running) component.OnLayout();
  }
  for (size_t i = 0; i < object._children.size(); ++i) LayoutBelow(*object._children[i]);
}

void SceneTree::Layout() {
  StartNew();
  for (size_t i = 0; i < _roots.size(); ++i) LayoutBelow(*_roots[i]);
}

// Reaches disabled components too, as it asks for an active object and not for `_running`. The
// count is fixed at the start, so components attached by a call are not told.
void SceneTree::EachActive(const std::function<void(Component&)>& call) {
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    Component& component = *_components[i];
    if (component._created && !component.IsDestroyed() && component.IsActive()) call(component);
  }
}

void SceneTree::Focus(bool focused) {
  EachActive([focused](Component& component) { component.OnFocus(focused); });
}

void SceneTree::Pause(bool paused) {
  EachActive([paused](Component& component) { component.OnPause(paused); });
}

void SceneTree::Quit() {
  EachActive([](Component& component) { component.OnQuit(); });
}

bool SceneTree::DrawsRestlessly() const {
  return std::ranges::any_of(_restless, [](const Component* component) { return component->_running; });
}

bool SceneTree::LaysOutRestlessly() const {
  return std::ranges::any_of(_restlessLayouts,
                             [](const Component* component) { return component->_running; });
}

// A holder that has died reads as empty and no longer counts, even before Sweep drops it.
bool SceneTree::Held() const {
  return std::ranges::any_of(_holders, [](const auto& holder) { return static_cast<bool>(holder); });
}

// Can be called when there is no tree, and then does nothing.
void DrawnChanged() {
  if (SceneTree::Exists()) SceneTree::Current().DrawnChanged();
}

}  // namespace qm

// NOLINTEND(modernize-loop-convert)
