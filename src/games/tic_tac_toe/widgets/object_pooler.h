#pragma once

#include "engine/engine.h"

namespace qm::Noughtix::Pooling {

// What a pool holds, and how many.
struct PooledObject {
  int amountToPool = 0;
  std::string name;
  ViewBuilder objectToPool;
  bool shouldExpand = false;
};

// Keeps copies of one template under a holder for the life of the scene. A copy is free while it is inactive,
// and free copies are handed out in the order they were made, which a grid layout relies on.
class ObjectPooler : public Component {
 public:
  ObjectPooler(PooledObject pooled, Object& holder)
      : _pooledObject(std::move(pooled)), _objectsHolder(holder) {}

  // A pool that is short of copies grows by the full amount.
  void SetupPool();
  // Throws every copy away and builds the pool anew two frames later.
  Routine ResetPool();
  // Destroys the holder's other children and forgets copies that were destroyed.
  void PruneOldPool();
  Ref<Object> AddPooledObject(const PooledObject& settings);
  void DisableAllPooledObjects();

  const std::vector<Ref<Object>>& GetPooledObjects() const { return _pool; }
  // A free copy for the caller to activate; none when the pool is used up and may not grow.
  Ref<Object> GetPooledObject(const PooledObject& settings);
  const PooledObject& Settings() const { return _pooledObject; }

  bool StartSetupGame = true;

 protected:
  void OnStart() override;

 private:
  PooledObject _pooledObject;
  Ref<Object> _objectsHolder;
  std::vector<Ref<Object>> _pool;
  bool _isSetUp = false;
};

}  // namespace qm::Noughtix::Pooling
