/*
 * Walks the stage's object trees for things a player can press, and checks by a raycast whether a
 * press on one would land on it.
 */
#include "app/controls.h"

namespace qm {
namespace {

void Collect(const Object& object, std::vector<Ref<Object>>& controls) {
  // Returning here leaves out the children too.
  if (!object.IsActive() || !object.GroupBlocksPointers()) return;
  const auto isControl = [](const std::unique_ptr<Component>& component) {
    return component->IsRunning() && dynamic_cast<PointerTarget*>(component.get()) &&
           !dynamic_cast<Blocker*>(component.get());
  };
  if (std::ranges::any_of(object.Components(), isControl)) controls.emplace_back(object.Obj());
  for (const auto& child : object.ChildObjects()) Collect(*child, controls);
}

}  // namespace

std::vector<Ref<Object>> Controls() {
  std::vector<Ref<Object>> controls;
  for (const auto& root : Stage::Roots()) Collect(*root, controls);
  return controls;
}

bool IsWithinReach(const Object& control) {
  const Vec2 middle = control.WorldRect().Center();
  if (!Camera::View().Contains(middle)) return false;
  const auto hits = Input::Raycast(Camera::WorldToScreen(middle));
  // Only the front hit counts: a control that lies under another object, or whose middle is off
  // the view, is out of reach.
  return !hits.empty() && &*hits.front() == &control;
}

}  // namespace qm
