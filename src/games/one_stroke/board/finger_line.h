#pragma once

#include "engine/engine.h"

namespace qm::one_stroke {

// The line from the end of the stroke to the finger. It follows a finger that came down in its object's
// rectangle, the game area, and stays inside that.
class OneStrokeFingerLineController : public Component {
 public:
  OneStrokeFingerLineController();

  // The node that the stroke stands on; empty while there is no stroke to continue.
  void setOrigin(Ref<SceneItem> origin) { _origin = origin; }
  bool isShown() const { return _lineRender->ActiveSelf(); }

 protected:
  void LateUpdate() override;

 private:
  bool isInGameArea(Vec2 worldPoint) const { return WorldRect().Contains(worldPoint); }

  Ref<SceneItem> _origin;
  Ref<Polyline> _lineRender;
  Ref<Object> _fingerPoint;
  bool _down = false;
};

}  // namespace qm::one_stroke
