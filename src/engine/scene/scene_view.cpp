/*
 * Flattens the object tree into a list, once for drawing and once for pointer hits. Both walks go
 * from parent to child, let Enter work out what each object inherits, and note the objects that
 * count in tree order. The list is then sorted stably, so tree order decides among equals. Draw
 * paints it from the front and Raycast reads it from the back, so what is painted last is met
 * first.
 */
#include "engine/scene/scene_view.h"

#include "engine/input/pointer.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_tree.h"

namespace qm {
namespace {

// Raycast has no view to bound it, so its clip starts this wide and only objects that clip narrow
// it.
constexpr float kFar = 1e9f;

// Between frames the thread sleeps and others take the cache, so a resting frame finds little of the tree in
// it, and walking the tree waits for one fetch after another. Asked for before they are needed, the fetches
// overlap: that made listing a resting level a quarter cheaper.
constexpr size_t kCacheLine = 64;
// What a drawing component reads of itself, at the most.
constexpr size_t kDrawerBytes = 4 * kCacheLine;
// How many objects ahead drawing asks for their components.
constexpr size_t kDrawAhead = 4;

void Prefetch(const void* at, size_t bytes) {
  const auto* from = static_cast<const char*>(at);
  for (size_t line = 0; line < bytes; line += kCacheLine) __builtin_prefetch(from + line);
}

// Equal items must stay in tree order, which puts children over their parents. The check first
// spares a list already in order the sort.
void SortForDrawing(auto& items) {
  const auto sorting = [](const auto& item) { return item.context.sorting; };
  if (!std::ranges::is_sorted(items, {}, sorting)) std::ranges::stable_sort(items, {}, sorting);
}

}  // namespace

// Alpha multiplies down the tree, so 0.5 under 0.5 gives 0.25, while an object's own sorting
// replaces the inherited one.
SceneView::Context SceneView::Enter(const Object& object, const Context& parent) {
  Context context{.transform = parent.transform * object.TransformIn(parent.rect),
                  .rect = object._own.place.RectIn(parent.rect),
                  .clip = parent.clip,
                  .alpha = parent.alpha * object._own.alpha,
                  .sorting = object._own.sorting.value_or(parent.sorting)};
  if (object._own.clips) context.clip = context.clip.Intersection(context.transform.Bounds(context.rect));
  return context;
}

void SceneView::CollectDrawn(const Object& object, const Context& parent) {
  // Returning here drops all the object's descendants too, since only the recursion below reaches
  // them.
  if (!object._active || object._hidden || object._own.alpha <= 0) return;
  Context context = Enter(object, parent);
  // The turn is applied to the axes and not to the origin, so the object turns about its own
  // origin. Children get the posed context and move along; CollectHits leaves the pose out, so
  // pointers meet the object where it is placed.
  if (object._drawnPose.turn != 0) {
    const Affine turn = Affine::From(Vec2(0), object._drawnPose.turn);
    context.transform.x = turn * context.transform.x;
    context.transform.y = turn * context.transform.y;
  }
  context.transform.origin += object._drawnPose.offset;
  if (!object._drawers.empty() && !context.clip.Empty()) {
    // Most objects have one or two.
    Prefetch(object._drawers.data(), kCacheLine);
    _items.push_back({&object, context});
  }
  // Needs its own loop: in the one below, a child would be used right after it was asked for.
  for (const auto& child : object._children) Prefetch(child.get(), sizeof(Object));
  for (const auto& child : object._children) CollectDrawn(*child, context);
}

void SceneView::Draw(DrawList& list, const Rect& area, bool withCanvases) {
  const Context world{.transform = Affine::From(-area.Center()), .clip = Rect::Around(Vec2(0), area.Size())};
  _items.clear();
  for (const auto& root : SceneTree::Current().Roots()) {
    if (withCanvases || !root->_onScreen) CollectDrawn(*root, world);
  }
  SortForDrawing(_items);

  // Pixel rows count downwards.
  const Vec2 pixels(list.size);
  // With 200 by 100 pixels for an area of 20 by 10, the scale is (10, -10) and the origin (100,
  // 50), so the view's corner (10, 5) lands on pixel (200, 0).
  const Affine toPixels = Affine::From(pixels / 2.0f, 0, pixels / area.Size() * Vec2(1, -1));
  Painter painter(list, toPixels * world.transform);
  const auto fetch = [this](size_t item) {
    if (item >= _items.size()) return;
    for (const Component* drawer : _items[item].object->_drawers) Prefetch(drawer, kDrawerBytes);
  };
  // Asks for items 0 to 3; the main loop then asks for item 4 while it draws item 0, and so on.
  for (size_t item = 0; item < kDrawAhead; ++item) fetch(item);
  for (size_t item = 0; item < _items.size(); ++item) {
    fetch(item + kDrawAhead);
    const auto& [object, context] = _items[item];
    const Rect clip = toPixels.Bounds(context.clip);
    painter._area = context.rect;
    painter._clip = {glm::round(clip.min), glm::round(clip.max)};
    painter._alpha = context.alpha;
    const Affine toObject = toPixels * context.transform;
    for (Component* component : object->_drawers) {
      // Set anew for each component, so that nothing one of them leaves there reaches the next.
      painter._toPixels = toObject;
      if (component->_running) component->Draw(painter);
    }
  }
}

void SceneView::CollectHits(const Object& object, const Context& parent, Vec2 point,
                            std::vector<Item>& hits) {
  if (!object._active || object._hidden || !object._own.blocksPointers) return;
  const Context context = Enter(object, parent);
  // Children can be skipped as well: their clips lie within this one, and axes collapsed to zero
  // area stay collapsed below. Such a transform has no inverse, which the hit test needs.
  if (!context.clip.Contains(point) || Cross(context.transform.x, context.transform.y) == 0) return;
  // A component with _takesPointers set must be a PointerTarget, or the cast throws std::bad_cast.
  const auto isHit = [&](const std::unique_ptr<Component>& component) {
    return component->_takesPointers && component->_running &&
           dynamic_cast<const PointerTarget&>(*component)
               .HitTest(context.transform.Inverse() * point, context.rect);
  };
  if (std::ranges::any_of(object._components, isHit)) hits.push_back({&object, context});
  for (const auto& child : object._children) CollectHits(*child, context, point, hits);
}

std::vector<Ref<Object>> SceneView::Raycast(Vec2 worldPoint) {
  const SceneTree& tree = SceneTree::Current();
  std::vector<Item> hits;
  for (const auto& root : tree.Roots()) {
    if (!tree.IsHeld(*root)) CollectHits(*root, {.clip = {Vec2(-kFar), Vec2(kFar)}}, worldPoint, hits);
  }
  SortForDrawing(hits);
  std::vector<Ref<Object>> objects;
  for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) objects.emplace_back(hit->object->Obj());
  return objects;
}

bool SceneView::Interactable(const Object& object) {
  return object._own.interactable && (!object._parent || Interactable(*object._parent));
}

}  // namespace qm
