/*
 * Reuses inactive objects before building new ones. The active flag alone marks a spare, so an
 * object deactivated by other means is reused too.
 */
#include "engine/scene/object_pool.h"

namespace qm {
namespace {

void PutAway(Object& object) {
  object.StopTweens();
  object.StopTasks();
  for (const auto& component : object.GetAll<Component>()) component->StopTasks();
  object.SetActive(false);
}

}  // namespace

Object& ObjectPool::Spawn(const Ref<SceneItem>& parent) {
  // Entries of destroyed objects must go first, because the search below dereferences each one.
  std::erase_if(_entries, [](const Entry& entry) { return !entry.object; });
  const auto spare =
      std::ranges::find_if(_entries, [](const Entry& entry) { return !entry.object->ActiveSelf(); });
  if (spare == _entries.end()) {
    Object& fresh = Stage::Build(parent, _name, _build);
    _entries.push_back({fresh, fresh.GetPlace(), fresh.Rotation(), fresh.Scale(), fresh.GroupAlpha()});
    fresh.SetActive(true);
    return fresh;
  }
  Object& object = *spare->object;
  object.SetParent(parent);
  object.BringToFront();
  object.SetPlace(spare->place);
  object.SetRotation(spare->rotation);
  object.SetScale(spare->scale);
  object.SetGroupAlpha(spare->alpha);
  object.SetActive(true);
  return object;
}

void ObjectPool::Despawn(const Ref<SceneItem>& item, float afterSeconds) {
  if (!item) return;
  Object& object = item->Obj();
  if (afterSeconds <= 0) return PutAway(object);
  // The delayed call belongs to the object, so an earlier despawn cancels it and it can't put away
  // a later reuse.
  object.After(afterSeconds, [&object] { PutAway(object); });
}

void ObjectPool::DespawnAll() {
  // Loops over a copy, so a Spawn made while objects are being deactivated can't invalidate the
  // iteration.
  for (const Entry& entry : std::vector(_entries)) Despawn(entry.object);
}

}  // namespace qm
