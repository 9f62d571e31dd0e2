#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/one_per_run.h"
#include "engine/scene/object.h"

namespace qm {

// Owns the objects, and calls their components' hooks at the right times.
class SceneTree : public OnePerRun<SceneTree> {
 public:
  using ObjectList = std::vector<std::unique_ptr<Object>>;

  const ObjectList& Roots() const { return _roots; }
  // The list that the object is in.
  ObjectList& SiblingsOf(const Object& object) { return object._parent ? object._parent->_children : _roots; }

  Object& Create(Object* parent, std::string name, const Place& place);
  Object& Copy(const Object& original, Object* parent);
  void Move(Object& object, Object* parent);
  void Keep(Object& object);
  void Attach(std::unique_ptr<Component> owned);
  // Runs a builder with the hooks of what it makes held back until the outermost builder has returned.
  void Building(const Action& build);

  // Brings the object and all below it, or one component, in line with their switches.
  void Refresh(Object& object);
  void Refresh(Component& component);

  void Destroy(Object& object);
  void Destroy(Component& component);
  void DestroyRoots(bool keptToo);
  // Runs OnDestroy for everything destroyed since the last sweep, and frees it.
  void Sweep();

  void StartNew();
  void FixedUpdate() { EachRunning(&Component::FixedUpdate, _fixedUpdaters); }
  void Update() { EachRunning(&Component::Update, _updaters); }
  void LateUpdate() { EachRunning(&Component::LateUpdate, _lateUpdaters); }
  void Layout();
  void Focus(bool focused);
  void Pause(bool paused);
  void Quit();

  void Hold(const Tracked& holder) { _holders.emplace_back(holder); }
  void Release(const Tracked& holder) { std::erase(_holders, Ref<const Tracked>(holder)); }
  bool Held() const;
  bool IsHeld(const SceneItem& item) const { return !_holders.empty() && !item.Obj()._kept && Held(); }

  // Changes whenever any object's pose, layer or place in the tree does.
  uint64_t PoseVersion() const { return _poseVersion; }
  void PoseChanged() {
    ++_poseVersion;
    DrawnChanged();
  }
  // Changes whenever anything does that drawing reads, but for what a restless component draws.
  uint64_t DrawnVersion() const { return _drawnVersion; }
  void DrawnChanged() { ++_drawnVersion; }
  // Whether a component runs that draws what the tree is not told of.
  bool DrawsRestlessly() const;
  // Whether one runs that lays out from what the tree is not told of.
  bool LaysOutRestlessly() const;

 private:
  Object& Adopt(std::unique_ptr<Object> object, Object* parent);
  std::unique_ptr<Object> Detach(Object& object);
  void Announce(Component& component);
  void CreateNew();
  void Propagate(Object& object, std::vector<Component*>& affected, bool& deactivated);
  void MarkDestroyed(Object& object);
  void MarkDestroyed(Component& component);
  void Enrol(const Object& object, detail::CopyScope& scope);
  Object& CopyEnrolled(const Object& original, Object* parent);
  static void CountLayouts(Object* from, int count);
  void LayoutBelow(Object& object);
  void EachRunning(void (Component::*hook)(), const std::vector<Component*>& users);
  void EachActive(const std::function<void(Component&)>& call);

  // Plain pointers are safe in these lists: nothing is freed except by Sweep, which purges them first.
  ObjectList _roots;
  std::vector<Component*> _components;
  // Those of them whose class has its own of these hooks, in the same order.
  std::vector<Component*> _fixedUpdaters;
  std::vector<Component*> _updaters;
  std::vector<Component*> _lateUpdaters;
  std::vector<Component*> _restless;
  std::vector<Component*> _restlessLayouts;
  std::vector<Component*> _uncreated;
  std::vector<Component*> _unstarted;
  std::vector<Component*> _destroyedComponents;
  std::vector<Object*> _destroyedObjects;
  std::vector<Ref<const Tracked>> _holders;
  int _builders = 0;
  uint64_t _poseVersion = 0;
  uint64_t _drawnVersion = 0;
};

}  // namespace qm
