/*
 * Gives a node of the level in play its picture and size on top of what NodeView builds, and keeps
 * wormholes turning. The level loader calls setAsStartNode again on each redraw, so the picture
 * follows the first step of the stroke.
 */
#include "games/one_stroke/board/node_controller.h"

#include "games/one_stroke/board/art.h"

namespace qm::one_stroke {
namespace {

// Wide enough for a fingertip, yet clear of the lines that pass a node by.
constexpr float kTouchWidth = 116;
constexpr float kPulseScale = 2;
constexpr float kWormHoleSize = 128, kTriggerSize = 112;
constexpr float kWormHoleTurnSeconds = 4;

}  // namespace

OneStrokeNodeController::OneStrokeNodeController(const OneStrokeAreaUtils& area, const OneStrokeNode& node)
    : NodeView(area, node.nodeIndex, kTouchWidth, kPulseScale), _bounce(_image->Add<Bounce>()) {
  setNode(node);
}

void OneStrokeNodeController::setNode(const OneStrokeNode& node) {
  _node = node;
  // Has to follow the assignment to _node, which decides the picture. It also gives the image its
  // first picture, since NodeView creates it without one.
  setAsStartNode(false);
  if (node.isTriggerToChangeDirection()) _image->SetSize(Vec2(kTriggerSize));
  if (node.isWormHole()) {
    _image->SetSize(Vec2(kWormHoleSize));
    TweenRotation(_image, 360, kWormHoleTurnSeconds).Ease(Ease::Linear).Loops(Tween::kForever);
  }
}

void OneStrokeNodeController::setAsStartNode(bool startNode) {
  const char* trigger = startNode ? art::kTriggerStart : art::kTrigger;
  const char* normal = startNode ? art::kNormalStart : art::kNormal;
  // A wormhole looks the same whether or not the stroke began there.
  _image->SetPicture(_node.isWormHole()                   ? art::kWormHole
                     : _node.isTriggerToChangeDirection() ? trigger
                                                          : normal);
}

}  // namespace qm::one_stroke
