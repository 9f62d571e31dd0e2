/*
 * Gives objects and components one set of calls for identity, tree, pose and group settings. The
 * calls work on the host object, so a component acts on the object it sits on. Plain settings live
 * in the host's `_own`, while destruction, moves and copies are handed to the current SceneTree.
 * Pose and drawing setters raise the tree's version counters, but only when a value really
 * changes. World values are not stored: they are worked out on demand by walking up the parents.
 */
#include "engine/scene/scene_item.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/search.h"

namespace qm {
namespace {

SceneTree& Tree() { return SceneTree::Current(); }

// An empty Ref becomes null, which the tree takes to mean a root.
Object* ObjectOf(const Ref<SceneItem>& item) { return item == Ref<SceneItem>() ? nullptr : &item->Obj(); }

// Writing an equal value leaves the versions alone, so setting the same pose every frame does not
// count as a change. PoseChanged raises the drawn version too.
template <class T>
void SetPose(T& field, const T& value) {
  if (field == value) return;
  field = value;
  Tree().PoseChanged();
}

template <class T>
void SetDrawn(T& field, const T& value) {
  if (field == value) return;
  field = value;
  Tree().DrawnChanged();
}

}  // namespace

const std::string& SceneItem::Name() const { return _host->_own.name; }
void SceneItem::SetName(std::string name) { _host->_own.name = std::move(name); }
std::string SceneItem::Path() const {
  return _host->_parent ? _host->_parent->Path() + "/" + Name() : Name();
}
const std::string& SceneItem::Tag() const { return _host->_own.tag; }
void SceneItem::SetTag(std::string tag) { _host->_own.tag = std::move(tag); }
int SceneItem::Layer() const { return _host->_own.layer; }
// Changes this object alone. Children copy their parent's layer once, in SceneTree::Create, and do
// not follow it later.
void SceneItem::SetLayer(int layer) { SetPose(_host->_own.layer, std::clamp(layer, 0, Layers::kCount - 1)); }

void SceneItem::SetActive(bool active) {
  // `exchange` returns the old switch, so the subtree is walked only when the switch flips.
  if (std::exchange(_host->_own.activeSelf, active) != active) Tree().Refresh(*_host);
}

bool SceneItem::ActiveSelf() const { return _host->_own.activeSelf; }
bool SceneItem::IsActive() const { return _host->_active; }
void SceneItem::Destroy() { Tree().Destroy(*_host); }

void SceneItem::DestroyChildren() {
  for (const auto& child : Children()) child->Destroy();
}

void SceneItem::KeepAcrossScenes() { Tree().Keep(*_host); }

Object& SceneItem::Child(std::string name, const Place& place) {
  return Tree().Create(_host, std::move(name), place);
}

Ref<Object> SceneItem::Parent() const { return _host->_parent; }

std::vector<Ref<Object>> SceneItem::Children() const { return LiveObjects(_host->_children); }

// Destroyed children stay in the list until Sweep, so they must be left out here, as in ChildAt
// and the sibling indices.
int SceneItem::ChildCount() const {
  return static_cast<int>(std::ranges::count(_host->_children, false, &Object::IsDestroyed));
}

Object& SceneItem::ChildAt(int index) const {
  for (const auto& child : _host->_children) {
    // Only live children count the index down. For index 1 in live A, destroyed B, live C: A
    // brings it to 0, B is passed over and C is returned. A negative index never matches and ends
    // in the exception.
    if (!child->IsDestroyed() && index-- == 0) return *child;
  }
  throw std::out_of_range("no such child of " + Path());
}

Ref<Object> SceneItem::Find(std::string_view path) const {
  return FindObject(_host->_children, [path](const Object& object) { return PathEndsWith(object, path); });
}

void SceneItem::SetParent(const Ref<SceneItem>& parent, bool keepWorldPose) {
  if (!keepWorldPose) return Tree().Move(*_host, ObjectOf(parent));
  // These depend on the old parent, so they are read before the move.
  const Vec2 position = WorldPosition();
  const float rotation = WorldRotation();
  const Vec2 size = Size();
  const Vec2 oldUnit = _host->_parent ? _host->_parent->WorldScale() : Vec2(1);
  Tree().Move(*_host, ObjectOf(parent));
  const Vec2 newUnit = _host->_parent ? _host->_parent->WorldScale() : Vec2(1);
  // Keeps the product of the scales: 1 under a parent of scale 2 becomes 0.5 under a parent of
  // scale 4. A new parent scaled to zero would mean a division by zero, so the scale is then left
  // as it is.
  if (newUnit.x > 0 && newUnit.y > 0) SetScale(Scale() * oldUnit / newUnit);
  SetSize(size);
  SetWorldRotation(rotation);
  SetWorldPosition(position);
}

int SceneItem::SiblingIndex() const {
  int index = 0;
  for (const auto& sibling : Tree().SiblingsOf(*_host)) {
    if (sibling.get() == _host) break;
    if (!sibling->IsDestroyed()) ++index;
  }
  return index;
}

// The object is taken out first, so `index` is its final place among live siblings: moving A to 1
// in A, B, C leaves B, C, passes B and gives B, A, C. Zero or less puts it first, and an index
// past the end puts it last, which BringToFront relies on.
void SceneItem::SetSiblingIndex(int index) {
  auto& siblings = Tree().SiblingsOf(*_host);
  const auto old = std::ranges::find(siblings, _host, &std::unique_ptr<Object>::get);
  auto self = std::move(*old);
  siblings.erase(old);
  auto place = siblings.begin();
  for (; place != siblings.end() && index > 0; ++place) {
    if (!(*place)->IsDestroyed()) --index;
  }
  siblings.insert(place, std::move(self));
}

void SceneItem::BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Object& SceneItem::Copy(const Ref<SceneItem>& parent) const { return Tree().Copy(*_host, ObjectOf(parent)); }

const Place& SceneItem::GetPlace() const { return _host->_own.place; }
void SceneItem::SetPlace(const Place& place) { SetPose(_host->_own.place, place); }
Vec2 SceneItem::Position() const { return GetPlace().position; }
void SceneItem::SetPosition(Vec2 position) { SetPose(_host->_own.place.position, position); }
Vec2 SceneItem::LocalPosition() const { return GetPlace().AnchorIn(_host->ParentRect()) + Position(); }
void SceneItem::SetLocalPosition(Vec2 position) {
  SetPosition(position - GetPlace().AnchorIn(_host->ParentRect()));
}
float SceneItem::Rotation() const { return _host->_own.rotation; }
void SceneItem::SetRotation(float degrees) { SetPose(_host->_own.rotation, degrees); }
Vec2 SceneItem::Scale() const { return _host->_own.scale; }
void SceneItem::SetScale(Vec2 scale) { SetPose(_host->_own.scale, scale); }
Vec2 SceneItem::Size() const { return LocalRect().Size(); }

// The inverse of Place::SizeIn. In a parent 200 wide with anchors at 0 and 1, a width of 150 is
// stored as 150 - 200 = -50.
void SceneItem::SetSize(Vec2 size) {
  const Place& place = GetPlace();
  SetPose(_host->_own.place.size, size - _host->ParentRect().Size() * (place.anchorMax - place.anchorMin));
}

Rect SceneItem::LocalRect() const {
  const Place& place = GetPlace();
  // Where the anchors meet, the parent's size is multiplied by zero, so an empty rectangle gives
  // the same result without asking for the parent's.
  return place.RectIn(place.anchorMin == place.anchorMax ? Rect{} : _host->ParentRect());
}

// Recurses to the root on each call, applying the object's own transform first and the parent's
// after it.
Affine SceneItem::WorldTransform() const {
  const Affine local = _host->TransformIn(_host->ParentRect());
  return _host->_parent ? _host->_parent->WorldTransform() * local : local;
}

// Only the parents' transforms apply, as an object's own rotation and scale leave its pivot where
// it is.
Vec2 SceneItem::WorldPosition() const {
  return _host->_parent ? _host->_parent->ToWorld(LocalPosition()) : Position();
}

void SceneItem::SetWorldPosition(Vec2 position) {
  SetLocalPosition(_host->_parent ? _host->_parent->ToLocal(position) : position);
}

float SceneItem::WorldRotation() const {
  return Rotation() + (_host->_parent ? _host->_parent->WorldRotation() : 0);
}

void SceneItem::SetWorldRotation(float degrees) {
  SetRotation(degrees - (_host->_parent ? _host->_parent->WorldRotation() : 0));
}

float SceneItem::GroupAlpha() const { return _host->_own.alpha; }
void SceneItem::SetGroupAlpha(float alpha) { SetDrawn(_host->_own.alpha, Clamp01(alpha)); }
void SceneItem::SetGroupInteractable(bool interactable) { _host->_own.interactable = interactable; }
bool SceneItem::GroupInteractable() const { return _host->_own.interactable; }
void SceneItem::SetGroupBlocksPointers(bool blocks) { _host->_own.blocksPointers = blocks; }
bool SceneItem::GroupBlocksPointers() const { return _host->_own.blocksPointers; }
void SceneItem::SetClipping(bool clips) { SetDrawn(_host->_own.clips, clips); }
// Both arguments must give the template the same type, so the value is wrapped in an optional like
// the field.
void SceneItem::SetSorting(Sorting sorting) { SetDrawn(_host->_own.sorting, std::optional(sorting)); }
void SceneItem::InheritSorting() { SetDrawn(_host->_own.sorting, std::optional<Sorting>()); }

// The nearest object upwards with its own sorting decides; if there is none, the default applies.
Sorting SceneItem::GetSorting() const {
  if (_host->_own.sorting) return *_host->_own.sorting;
  return _host->_parent ? _host->_parent->GetSorting() : Sorting{};
}

}  // namespace qm
