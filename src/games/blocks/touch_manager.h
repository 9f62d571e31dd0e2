#pragma once

#include "engine/engine.h"
#include "foundation/core/singleton.h"

namespace qm::blocks {

// Turns the first finger on the screen into three events, and remembers what it came down on. Every piece
// hears every event and tells by TouchObject whether it is meant. The mouse is a finger like any other.
class TouchManager : public Singleton<TouchManager> {
 public:
  // Empty once the finger has lifted. A cancelled touch raises nothing and leaves it set.
  Ref<Object> TouchObject() const { return _touchObject; }

  void ProcessTouch(const Touch& touch);
  void RaycastUi(Vec2 screenPoint);
  static Vec2 ScreenPointToWorld(Vec2 screenPoint) { return Camera::ScreenToWorld(screenPoint); }

  Event<const Touch&> OnTouchBeginEvent;
  Event<const Touch&> OnTouchMoveEvent;
  Event<const Touch&> OnTouchEndEvent;

 protected:
  void Update() override;

 private:
  Ref<Object> _touchObject;
};

}  // namespace qm::blocks
