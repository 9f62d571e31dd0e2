#include "games/one_stroke/board/node_controller.h"

#include "games/one_stroke/board/art.h"

namespace qm::one_stroke {
namespace {

constexpr float kTouchWidth = 130;
constexpr float kPulseScale = 2;
constexpr float kWormHoleSize = 128, kTriggerSize = 112;
constexpr float kWormHoleTurnSeconds = 4;
constexpr float kPopSeconds = 0.28f;
constexpr float kBumpScale = 1.3f;

}  // namespace

OneStrokeNodeController::OneStrokeNodeController(const OneStrokeAreaUtils& area, const OneStrokeNode& node)
    : NodeView(area, node.nodeIndex, kTouchWidth, kPulseScale),
      _isWormHole(node.isWormHole()),
      _isTrigger(node.triggerToChangeDirection) {
  setAsStartNode(false);
  if (_isTrigger) _image->SetSize(Vec2(kTriggerSize));
  if (_isWormHole) {
    _image->SetSize(Vec2(kWormHoleSize));
    TweenRotation(_image, 360, kWormHoleTurnSeconds).Ease(Ease::Linear).Loops(Tween::kForever);
  }
}

void OneStrokeNodeController::setAsStartNode(bool startNode) {
  const char* trigger = startNode ? art::kTriggerStart : art::kTrigger;
  const char* normal = startNode ? art::kNormalStart : art::kNormal;
  _image->SetPicture(_isWormHole ? art::kWormHole : _isTrigger ? trigger : normal);
}

void OneStrokeNodeController::popIn(float delay) {
  _image->SetScale(0);
  _scaling = TweenScale(_image, 1, kPopSeconds).Ease(Ease::OutBack).Delay(delay);
}

void OneStrokeNodeController::bump() {
  _scaling.Stop();
  _image->SetScale(1);
  _scaling = TweenScale(_image, kBumpScale, kPopSeconds / 2).Loops(2, LoopMode::Yoyo);
}

}  // namespace qm::one_stroke
