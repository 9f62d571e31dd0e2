#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/scene_item.h"

namespace qm {

class Painter;

// A behaviour or a look attached to a scene object; made by `object.Add<T>(constructor arguments)`.
//
// Inside a scene's or a view's builder the OnCreate and OnEnable hooks wait until the builder has returned,
// so they find everything wired; elsewhere they run inside Add.
class Component : public SceneItem {
 public:
  // A component that SceneItem::Copy should carry over by its copy constructor redeclares this as true.
  static constexpr bool kCopyable = false;
  // A drawing component whose Draw reads nothing but what tells the tree when it changes (its setters and
  // Watched fields, its object's pose and place, the camera) redeclares this as true, and so lets a frame in
  // which nothing of the kind changed go unlisted. A class that adds state of its own to what it draws, or
  // draws what time alone changes, declares it false again.
  static constexpr bool kDrawsWatchedState = false;
  // The same for OnLayout: a class that lays out from nothing but what tells the tree redeclares it as true,
  // and so lets a frame in which nothing of the kind changed go without layout.
  static constexpr bool kLaysOutWatchedState = false;

  // A disabled component is not updated or drawn and hears no pointers; its routines and tweens go on.
  void SetEnabled(bool enabled);
  bool Enabled() const { return _enabled; }
  // Enabled, on an active object.
  bool IsRunning() const { return _running; }
  // Destroys this component alone.
  void Remove();

 protected:
  Component();
  Component(const Component& original);

  // Once, whether or not the object is active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first update.
  virtual void OnStart() {}
  // Before each physics step, every Time::kFixedDelta of game time.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After all updates, routines and tweens.
  virtual void LateUpdate() {}
  // After LateUpdate, parents before children; for components that size or place objects.
  virtual void OnLayout() {}
  virtual void Draw(Painter& /*painter*/) {}
  virtual void OnDisable() {}
  // At the end of the frame in which it was destroyed. Refs to it already read as empty, but compare equal.
  virtual void OnDestroy() {}
  // The app's events, heard by every component on an active object.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneItem;
  friend class SceneTree;
  friend class SceneView;

  // The hooks that the tree calls every frame, as far as this component's class has its own of them.
  enum Hook : uint8_t {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kLayoutHook = 8,
    kDrawHook = 16,
    // Draws what the tree is not told of, so that every frame is listed while it runs.
    kRestlessHook = 32,
    // Lays out from what the tree is not told of, so that every frame is laid out while it runs.
    kRestlessLayoutHook = 64
  };
  template <class T>
  static constexpr uint8_t HooksOf();

  std::unique_ptr<Component> (*_copy)(const Component&) = nullptr;
  uint8_t _hooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook | kLayoutHook | kDrawHook |
                   kRestlessHook | kRestlessLayoutHook;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _takesPointers = false;
};

// A node of the scene tree: a name, a pose, a rectangle, children and components. All that can be done with
// it is in SceneItem. Made by Stage::Root and SceneItem::Child, and owned by the engine.
class Object final : public SceneItem {
 public:
  // Only the engine can make one of these.
  class Key {
    friend class SceneTree;
    Key() = default;
  };

  Object(Key, std::string name);
  Object(Key, const Object& original);
  ~Object() override;

  // Both include what was destroyed in this frame, and are invalid after anything is added.
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }
  std::span<const std::unique_ptr<Object>> ChildObjects() const { return _children; }

  bool KeptAcrossScenes() const { return _kept; }

  // How far, in the world, the place where it is drawn lags behind its pose (see Body).
  struct DrawnPose {
    Vec2 offset{0};
    float turn = 0;
  };
  DrawnPose GetDrawnPose() const { return _drawnPose; }
  void SetDrawnPose(DrawnPose pose);

 private:
  friend class SceneItem;
  friend class SceneTree;
  friend class SceneView;
  friend class Canvas;

  // What a copy takes over.
  struct Properties {
    std::string name;
    std::string tag;
    int layer = Layers::kDefault;
    Place place;
    float rotation = 0;
    Vec2 scale{1};
    float alpha = 1;
    std::optional<Sorting> sorting;
    bool activeSelf = true;
    bool interactable = true;
    bool blocksPointers = true;
    bool clips = false;
  };

  Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
  // Into the parent's space.
  Affine TransformIn(const Rect& parentRect) const {
    return Affine::From(_own.place.AnchorIn(parentRect) + _own.place.position, _own.rotation, _own.scale);
  }

  Properties _own;
  DrawnPose _drawnPose;
  Object* _parent = nullptr;
  // The components on it and below it whose class lays out, counted until they are swept, so never too few:
  // layout passes over an object with none.
  int _layouts = 0;
  bool _active = false;
  bool _kept = false;
  // Both are its Canvas's to set.
  bool _onScreen = false;
  bool _hidden = false;
  std::vector<std::unique_ptr<Component>> _components;
  // Those of them whose class draws, in the same order, so that drawing passes over the rest.
  std::vector<Component*> _drawers;
  std::vector<std::unique_ptr<Object>> _children;
};

namespace detail {

// Tells the next component to be constructed which object it sits on.
void SetNextHost(Object& host);
void Attach(std::unique_ptr<Component> component);
// Visits the live components of the object and all below it, in tree order.
void VisitComponents(const Object& root, const std::function<void(Component&)>& visit);

}  // namespace detail

// A hook that T inherits from Component itself does nothing, so the tree need not call it. One that T or a
// class between declares, in any access, counts as its own: then naming it through T either has another type
// or is not allowed here.
template <class T>
constexpr uint8_t Component::HooksOf() {
  uint8_t hooks = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
    hooks |= kFixedUpdateHook;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
    hooks |= kUpdateHook;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
    hooks |= kLateUpdateHook;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLayout), void (Component::*)()>; })
    hooks |= kLayoutHook;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Draw), void (Component::*)(Painter&)>; })
    hooks |= kDrawHook;
  if (hooks & kDrawHook && !T::kDrawsWatchedState) hooks |= kRestlessHook;
  if (hooks & kLayoutHook && !T::kLaysOutWatchedState) hooks |= kRestlessLayoutHook;
  return hooks;
}

template <class T, class... Args>
T& SceneItem::Add(Args&&... args) {
  detail::SetNextHost(Obj());
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& component = *owned;
  static_cast<Component&>(component)._hooks = Component::HooksOf<T>();
  if constexpr (T::kCopyable) {
    static_cast<Component&>(component)._copy = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  detail::Attach(std::move(owned));
  return component;
}

template <class T>
Ref<T> SceneItem::Get() const {
  for (const auto& component : Obj().Components()) {
    T* match = dynamic_cast<T*>(component.get());
    if (match && (!component->IsDestroyed() || Obj().IsDestroyed())) return match;
  }
  return {};
}

template <class T>
T& SceneItem::GetOrAdd() {
  const Ref<T> found = Get<T>();
  return found ? *found : Add<T>();
}

template <class T>
std::vector<Ref<T>> SceneItem::GetAll() const {
  std::vector<Ref<T>> all;
  for (const auto& component : Obj().Components()) {
    if (const Ref<T> match = dynamic_cast<T*>(component.get())) all.push_back(match);
  }
  return all;
}

template <class T>
Ref<T> SceneItem::GetInParents() const {
  for (const Object* object = &Obj(); object; object = object->_parent) {
    if (const Ref<T> match = object->Get<T>()) return match;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> SceneItem::GetAllInChildren() const {
  std::vector<Ref<T>> all;
  detail::VisitComponents(Obj(), [&all](Component& component) {
    if (T* match = dynamic_cast<T*>(&component)) all.emplace_back(match);
  });
  return all;
}

template <class T>
Ref<T> SceneItem::GetInChildren() const {
  const auto all = GetAllInChildren<T>();
  return all.empty() ? Ref<T>() : all.front();
}

}  // namespace qm
