#pragma once

#include "games/one_stroke/board/area_utils.h"

namespace qm::one_stroke {

// A point of the grid on screen: a picture, a ring that can pulse behind it, and a round touch area.
class NodeView : public Component, public PointerHandler {
 public:
  int nodeIndex() const { return _nodeIndex; }
  const Picture& picture() const { return _image->GetPicture(); }

  // A pulse that is already running goes on undisturbed.
  void playNodeAnim(Color color = {});
  void stopNodeAnim();
  bool isPulsing() const { return _animImage->ActiveSelf(); }

  bool HitTest(Vec2 point, const Rect& rect) const override { return glm::length(point) <= rect.Width() / 2; }

 protected:
  // Places and names its object. `touchWidth` is in the units of the board.
  NodeView(const OneStrokeAreaUtils& area, int nodeIndex, float touchWidth, float pulseScale);

  Ref<Image> _image;

 private:
  int _nodeIndex;
  float _pulseScale;
  Ref<Image> _animImage;
};

}  // namespace qm::one_stroke
