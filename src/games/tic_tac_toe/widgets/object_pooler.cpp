/*
 * Hands out copies of a template and takes them back without destroying them. SetupPool makes the
 * first copies, GetPooledObject finds an inactive one or grows the pool, and deactivating a copy
 * returns it. SetupPool has to run before the first request.
 */
#include "games/tic_tac_toe/widgets/object_pooler.h"

#include "platform/log.h"

namespace qm::Noughtix::Pooling {

void ObjectPooler::OnStart() {
  if (StartSetupGame) SetupPool();
}

void ObjectPooler::SetupPool() {
  _isSetUp = true;
  PruneOldPool();
  if (std::ssize(_pool) >= _pooledObject.amountToPool) return;
  for (int i = 0; i < _pooledObject.amountToPool; ++i) AddPooledObject(_pooledObject);
}

Routine ObjectPooler::ResetPool() {
  _objectsHolder->DestroyChildren();
  co_await NextFrame();
  co_await NextFrame();
  // The list still holds references to the destroyed copies until here, which is why readers of
  // the pool test each one.
  _pool.clear();
  SetupPool();
}

void ObjectPooler::PruneOldPool() {
  for (const auto& child : _objectsHolder->Children()) {
    if (std::ranges::find(_pool, child) == _pool.end()) child->Destroy();
  }
  std::erase_if(_pool, [](const Ref<Object>& copy) { return !copy; });
}

Ref<Object> ObjectPooler::AddPooledObject(const PooledObject& settings) {
  Object& copy = Stage::Build(_objectsHolder, settings.name, settings.objectToPool);
  // Inactive means free, so a new copy is available at once.
  copy.SetActive(false);
  return _pool.emplace_back(copy);
}

void ObjectPooler::DisableAllPooledObjects() {
  for (const auto& copy : _pool) {
    if (copy) copy->SetActive(false);
  }
}

Ref<Object> ObjectPooler::GetPooledObject(const PooledObject& settings) {
  if (!settings.objectToPool) {
    Log::Error("Trying to get null from Object Pooler: " + Name());
    return {};
  }
  if (!_isSetUp) {
    Log::Info("no pooled objects");
    return {};
  }
  for (const auto& copy : _pool) {
    // Nothing is reserved: until the caller activates the copy, another request returns the same
    // one.
    if (copy && !copy->ActiveSelf()) return copy;
  }
  // Settings with another name may use a free copy, but do not make the pool grow.
  if (settings.name != _pooledObject.name) return {};
  if (_pooledObject.shouldExpand) return AddPooledObject(_pooledObject);
  Log::Error("Object cannot be pooled. Pool is all used up, and not expanding.");
  return {};
}

}  // namespace qm::Noughtix::Pooling
