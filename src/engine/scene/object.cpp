/*
 * Gives components their host object through a one-shot pointer, and hands attaching, enabling and
 * removal to the current scene tree. Add relies on the order: set the host, construct the
 * component, then attach it.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/watched.h"

namespace qm {
namespace {

Object* nextHost = nullptr;

// Clears the pointer as it reads it, so a component constructed without a fresh SetNextHost throws
// instead of landing on the previous object.
Object* TakeHost() {
  if (!nextHost) throw std::logic_error("a component must be made by Add");
  return std::exchange(nextHost, nullptr);
}

}  // namespace

void detail::SetNextHost(Object& host) { nextHost = &host; }

void detail::Attach(std::unique_ptr<Component> component) {
  SceneTree::Current().Attach(std::move(component));
}

// `visit` must not add components or children to the objects being walked, as that invalidates the
// spans.
void detail::VisitComponents(const Object& root, const std::function<void(Component&)>& visit) {
  for (const auto& component : root.Components()) {
    if (!component->IsDestroyed()) visit(*component);
  }
  for (const auto& child : root.ChildObjects()) VisitComponents(*child, visit);
}

Component::Component() : SceneItem(TakeHost()) {}

// Fields not listed take their defaults, so a copy starts as not yet created, running or started.
Component::Component(const Component& original)
    : SceneItem(original, TakeHost()),
      _copy(original._copy),
      _hooks(original._hooks),
      _enabled(original._enabled) {}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SceneTree::Current().Refresh(*this);
}

void Component::Remove() { SceneTree::Current().Destroy(*this); }

Object::Object(Key /*key*/, std::string name) : SceneItem(this), _own{.name = std::move(name)} {}

Object::Object(Key /*key*/, const Object& original) : SceneItem(original, this), _own(original._own) {}

Object::~Object() = default;

void Object::SetDrawnPose(DrawnPose pose) {
  if (pose.offset == _drawnPose.offset && pose.turn == _drawnPose.turn) return;
  _drawnPose = pose;
  DrawnChanged();
}

}  // namespace qm
