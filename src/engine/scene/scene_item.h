#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/place.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace qm {

class Component;
class Object;

// What scene objects and components have in common. Everything here that speaks of "the object" means, for a
// component, the object it sits on; so `label->SetScale(2)` works on a Ref<Text> as on a Ref<Object>.
// Routines, delayed calls and tweens belong to the very item that started them, and die with it.
class SceneItem : public Tracked {
 public:
  Object& Obj() const { return *_host; }

  // --- Identity ---
  const std::string& Name() const;
  void SetName(std::string name);
  // The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const;
  void SetTag(std::string tag);
  int Layer() const;
  void SetLayer(int layer);
  void SetLayer(std::string_view name) { SetLayer(Layers::Id(name)); }

  // --- Life ---
  // An inactive object and everything below it is not drawn, hit, updated or simulated.
  void SetActive(bool active);
  bool ActiveSelf() const;
  // Whether it and all its parents are active.
  bool IsActive() const;
  // Destroys the object and its children: from this call on they do nothing and Refs to them read as empty.
  // OnDestroy runs, and their memory goes, at the end of the frame.
  void Destroy();
  void DestroyChildren();
  // Makes the object a root that survives scene changes.
  void KeepAcrossScenes();

  // --- Tree ---
  // Makes a new last child.
  Object& Child(std::string name, const Place& place = {});
  Ref<Object> Parent() const;
  std::vector<Ref<Object>> Children() const;
  int ChildCount() const;
  Object& ChildAt(int index) const;
  // The first object below this one, active or not, whose path ends with `path`: "Title" or "Panel/Title".
  Ref<Object> Find(std::string_view path) const;
  // An empty `parent` makes it a root. With `keepWorldPose` it stays as it is on screen.
  void SetParent(const Ref<SceneItem>& parent, bool keepWorldPose = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  // Copies the object with its children, and those components that have `kCopyable`. Refs inside the copy
  // point into the copy. Subscriptions, routines and tweens are not copied.
  Object& Copy(const Ref<SceneItem>& parent) const;

  // --- Components ---
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  Ref<T> Get() const;
  template <class T>
  T& GetOrAdd();
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  // These three look at the object itself too, and at inactive objects.
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  Ref<T> GetInChildren() const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const;

  // --- Pose, in the parent's space ---
  const Place& GetPlace() const;
  void SetPlace(const Place& place);
  // From its anchor.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  // From the parent's pivot; the same as Position for an object anchored there.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 Scale() const;
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  // The rectangle, before scaling.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  Rect LocalRect() const;

  // --- Pose in the world ---
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  Vec2 WorldScale() const { return WorldTransform().Scale(); }
  Affine WorldTransform() const;
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform() * localPoint; }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse() * worldPoint; }

  // --- The object and all below it as a group ---
  float GroupAlpha() const;
  void SetGroupAlpha(float alpha);
  // A group that is not interactable still blocks pointers, but its handlers hear nothing.
  void SetGroupInteractable(bool interactable);
  bool GroupInteractable() const;
  // Pointers pass through a group that does not block them.
  void SetGroupBlocksPointers(bool blocks);
  bool GroupBlocksPointers() const;
  // Cuts drawing and hits to the object's upright rectangle.
  void SetClipping(bool clips);
  void SetSorting(Sorting sorting);
  // Keeps the layer.
  void SetSortingOrder(int order) { SetSorting({GetSorting().layer, order}); }
  void InheritSorting();
  Sorting GetSorting() const;

  // --- Routines and delayed calls ---
  // Runs the routine up to its first wait. It stops when the object is deactivated.
  Task StartRoutine(Routine routine);
  // Calls `action` after that much game time, or real time, also while the object is inactive.
  Task After(float seconds, Action action);
  Task AfterRealTime(float seconds, Action action);
  // Stops this item's routines, delayed calls and requests.
  void StopTasks();

  // --- Tweens. This item owns them; `target` is what moves, often `*this`. ---
  Tween TweenPosition(const Ref<SceneItem>& target, Vec2 to, float seconds);
  Tween TweenX(const Ref<SceneItem>& target, float to, float seconds);
  Tween TweenY(const Ref<SceneItem>& target, float to, float seconds);
  Tween TweenWorldPosition(const Ref<SceneItem>& target, Vec2 to, float seconds);
  Tween TweenScale(const Ref<SceneItem>& target, Vec2 to, float seconds);
  Tween TweenScale(const Ref<SceneItem>& target, float to, float seconds);
  Tween TweenSize(const Ref<SceneItem>& target, Vec2 to, float seconds);
  // To exactly that angle, so 720 is two turns; DeltaAngle gives the shorter way.
  Tween TweenRotation(const Ref<SceneItem>& target, float toDegrees, float seconds);
  // The alpha of a Graphic's colour; the group alpha for any other target.
  Tween TweenFade(const Ref<SceneItem>& target, float toAlpha, float seconds);
  // `target` is a Graphic or an object with one.
  Tween TweenColor(const Ref<SceneItem>& target, Color to, float seconds);
  // Shakes the position by up to `strength`, dying down, and ends where it began.
  Tween TweenShake(const Ref<SceneItem>& target, float strength, float seconds, float shakesPerSecond = 20);
  Tween TweenValue(float from, float to, float seconds, std::function<void(float)> apply);
  // An empty sequence, to be filled by Append and Join.
  Tween Sequence();
  // Stops every tween whose target is the object or one of its components, whoever owns it. The target of
  // TweenValue and Sequence is their owner.
  void StopTweens();

 protected:
  explicit SceneItem(Object* host) : _host(host) {}
  SceneItem(const SceneItem& original, Object* host) : Tracked(original), _host(host) {}

 private:
  Object* _host;
};

}  // namespace qm
