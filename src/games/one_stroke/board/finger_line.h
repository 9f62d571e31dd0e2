#pragma once

#include "engine/engine.h"

namespace qm::one_stroke {

// The line from the end of the stroke to the finger. It stays inside its object's rectangle.
class OneStrokeFingerLineController : public Component {
 public:
  OneStrokeFingerLineController();

  // For a new level.
  void init();
  // The level is solved: the line follows no more.
  void complete();

  // Between two world points.
  void setLineRender(Vec2 pos1, Vec2 pos2);
  void clearLineRenderPos() { _lineRender->SetActive(false); }
  bool isShown() const { return _lineRender->ActiveSelf(); }

 private:
  Ref<Polyline> _lineRender;
  Ref<Object> _fingerPoint;
  bool _completed = false;
};

// Watches for a finger that comes down in its object's rectangle, the game area, and has the finger line
// follow it until it lifts.
class OneStrokeTouchManager : public Component {
 public:
  explicit OneStrokeTouchManager(Ref<OneStrokeFingerLineController> fingerLine) : _fingerLine(fingerLine) {}

  // The node that the stroke stands on; empty while there is no stroke to continue.
  void setOrigin(Ref<SceneItem> origin) { _origin = origin; }
  void setPointDown(bool pointDown) { _down = pointDown; }
  bool isInGameArea(Vec2 worldPoint) const { return WorldRect().Contains(worldPoint); }

 protected:
  void LateUpdate() override;

 private:
  // False for a press on a popup that lies over the board.
  bool isPointerOnBoard() const;

  Ref<OneStrokeFingerLineController> _fingerLine;
  Ref<SceneItem> _origin;
  bool _down = false;
};

}  // namespace qm::one_stroke
