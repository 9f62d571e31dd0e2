#pragma once

#include <string>
#include <vector>

#include "engine/scene/stage.h"

namespace qm {

// Reuses objects of one kind instead of building them anew. Spare ones wait, inactive, where they were.
class ObjectPool {
 public:
  ObjectPool() = default;
  ObjectPool(std::string name, ViewBuilder build) : _name(std::move(name)), _build(std::move(build)) {}

  // An active last child of `parent`, with the place, rotation, scale and group alpha it was built with.
  Object& Spawn(const Ref<SceneItem>& parent);
  // Deactivates a spawned object and stops its tweens and delayed calls, at once or after some game time.
  void Despawn(const Ref<SceneItem>& item, float afterSeconds = 0);
  void DespawnAll();

 private:
  struct Entry {
    Ref<Object> object;
    Place place;
    float rotation = 0;
    Vec2 scale{1};
    float alpha = 1;
  };

  std::string _name;
  ViewBuilder _build;
  std::vector<Entry> _entries;
};

}  // namespace qm
