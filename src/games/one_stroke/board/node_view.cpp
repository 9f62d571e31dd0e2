/*
 * Builds the ring and picture of a grid point, and starts and stops the ring's pulse, whose only
 * record is whether the ring is active.
 */
#include "games/one_stroke/board/node_view.h"

#include "games/one_stroke/board/art.h"

namespace qm::one_stroke {

NodeView::NodeView(const OneStrokeAreaUtils& area, int nodeIndex, float touchWidth, float pulseScale)
    : _nodeIndex(nodeIndex), _pulseScale(pulseScale) {
  SetName("node" + std::to_string(nodeIndex));
  // SetScale below scales the object, so the width is divided by that scale first: at 0.5, a touch
  // width of 116 becomes 232 here and covers 116 on the board.
  SetPlace(Place::Center(area.getNodePosition(nodeIndex), Vec2(touchWidth / area.getNodeScale())));
  SetScale(area.getNodeScale());

  const Place artwork = Place::Center({}, Vec2(OneStrokeAreaUtils::CELL_ORI_WIDTH_PIXEL));
  _animImage = Child("Ring", artwork).Add<Image>(art::kRing);
  _animImage->SetActive(false);
  _image = Child("Picture", artwork).Add<Image>();
}

void NodeView::playNodeAnim(Color color) {
  constexpr float kPulseSeconds = 0.7f;
  // Set before the early return, so that a running pulse can still change colour.
  _animImage->SetColor(color);
  if (isPulsing()) return;
  _animImage->SetActive(true);
  TweenScale(_animImage, _pulseScale, kPulseSeconds).Loops(Tween::kForever, LoopMode::Yoyo);
}

void NodeView::stopNodeAnim() {
  _animImage->StopTweens();
  // The pulse may stop at any size, and the next one has to start from 1.
  _animImage->SetScale(1);
  _animImage->SetActive(false);
}

}  // namespace qm::one_stroke
