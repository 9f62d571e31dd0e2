#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace qm {

// The tree as it is seen: what is drawn, in which order, and what a pointer meets.
class SceneView {
 public:
  // Fills `list`, whose size is set, with that part of the world.
  void Draw(DrawList& list, const Rect& area, bool withCanvases);

  // The objects that take pointers at a world point, topmost first.
  static std::vector<Ref<Object>> Raycast(Vec2 worldPoint);
  // Whether the object and all above it are interactable.
  static bool Interactable(const Object& object);

 private:
  // What an object inherits and passes on. The space is the world's, less the view's centre: a canvas then
  // has exactly the same numbers wherever the camera is, and does not tremble as it moves.
  struct Context {
    Affine transform;
    Rect rect;
    Rect clip;
    float alpha = 1;
    Sorting sorting;
  };
  struct Item {
    const Object* object;
    Context context;
  };

  static Context Enter(const Object& object, const Context& parent);
  static void CollectHits(const Object& object, const Context& parent, Vec2 point, std::vector<Item>& hits);
  void CollectDrawn(const Object& object, const Context& parent);

  // Kept between frames for its capacity only.
  std::vector<Item> _items;
};

}  // namespace qm
