#pragma once

#include "engine/scene/object.h"

namespace qm {

// Sets how far one edge of an object's rectangle lies inside its anchor, leaving the other edges.
class RectTransformHelper {
 public:
  static void SetLeft(SceneItem& rt, float left) { SetMin(rt, {left, rt.GetPlace().OffsetMin().y}); }
  static void SetBottom(SceneItem& rt, float bottom) { SetMin(rt, {rt.GetPlace().OffsetMin().x, bottom}); }
  static void SetRight(SceneItem& rt, float right) { SetMax(rt, {-right, rt.GetPlace().OffsetMax().y}); }
  static void SetTop(SceneItem& rt, float top) { SetMax(rt, {rt.GetPlace().OffsetMax().x, -top}); }

 private:
  static void SetMin(SceneItem& rt, Vec2 min) {
    rt.SetPlace(rt.GetPlace().WithOffsets(min, rt.GetPlace().OffsetMax()));
  }
  static void SetMax(SceneItem& rt, Vec2 max) {
    rt.SetPlace(rt.GetPlace().WithOffsets(rt.GetPlace().OffsetMin(), max));
  }
};

}  // namespace qm
