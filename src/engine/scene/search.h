#pragma once

#include "engine/scene/object.h"

namespace qm {

// Walks of the object tree that SceneItem and Stage share.

inline std::vector<Ref<Object>> LiveObjects(std::span<const std::unique_ptr<Object>> objects) {
  std::vector<Ref<Object>> live;
  live.reserve(objects.size());
  for (const auto& object : objects) {
    if (!object->IsDestroyed()) live.emplace_back(*object);
  }
  return live;
}

// The first live match among the objects and all below them, in tree order.
template <class Predicate>
Ref<Object> FindObject(std::span<const std::unique_ptr<Object>> objects, const Predicate& matches) {
  for (const auto& object : objects) {
    if (object->IsDestroyed()) continue;
    if (matches(*object)) return *object;
    if (const Ref<Object> below = FindObject(object->ChildObjects(), matches)) return below;
  }
  return {};
}

// Whole names only: "Title" is not the end of "Panel/SubTitle".
inline bool PathEndsWith(const Object& object, std::string_view path) {
  if (!path.ends_with(object.Name())) return false;
  path.remove_suffix(object.Name().size());
  if (path.empty()) return true;
  return path.ends_with('/') && object.Parent() &&
         PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

}  // namespace qm
