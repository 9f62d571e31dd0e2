/*
 * Polls the primary touch on each update and passes its phases on as events.
 */
#include "games/blocks/touch_manager.h"

namespace qm::blocks {

void TouchManager::Update() {
  if (const auto touch = Input::Primary()) ProcessTouch(*touch);
}

void TouchManager::ProcessTouch(const Touch& touch) {
  switch (touch.phase) {
    case Touch::Phase::Began:
      // The raycast comes first so that listeners to the begin event already find the new
      // TouchObject.
      RaycastUi(touch.screen);
      OnTouchBeginEvent(touch);
      break;
    case Touch::Phase::Moved: OnTouchMoveEvent(touch); break;
    case Touch::Phase::Ended:
      OnTouchEndEvent(touch);
      // Cleared only after the event, whose listeners may still ask for the object.
      _touchObject = nullptr;
      break;
    case Touch::Phase::Stationary:
    case Touch::Phase::Cancelled: break;
  }
}

void TouchManager::RaycastUi(Vec2 screenPoint) {
  const auto hits = Input::Raycast(screenPoint);
  _touchObject = hits.empty() ? nullptr : hits.front();
}

}  // namespace qm::blocks
