/*
 * Draws a line from the end of the stroke to the pointer. On each late update the touch manager
 * works out whether a press that began on the board is still held, then has the controller show
 * the line or hide it. Once completed, the controller ignores new positions until init is called.
 */
#include "games/one_stroke/board/finger_line.h"

#include "games/one_stroke/board/art.h"

namespace qm::one_stroke {
namespace {

constexpr float kPointSize = 40, kGlowSize = 170;

}  // namespace

OneStrokeFingerLineController::OneStrokeFingerLineController() {
  _lineRender = Child("Line").Add<Polyline>(art::kLineWidth, art::greenColor);
  _lineRender->SetActive(false);
  // A child of the line, so that switching the line off hides the glow and the core with it.
  _fingerPoint = _lineRender->Child("Finger Point", Place::Center({}, Vec2(kGlowSize)));
  _fingerPoint->Add<Image>(Picture::Glow(), art::greenColor.WithAlpha(0.5f));
  _fingerPoint->Child("Core", Place::Center({}, Vec2(kPointSize)))
      .Add<Image>(Picture::Disc(), art::greenColor);
}

void OneStrokeFingerLineController::init() {
  _completed = false;
  clearLineRenderPos();
}

void OneStrokeFingerLineController::complete() {
  _completed = true;
  clearLineRenderPos();
}

void OneStrokeFingerLineController::setLineRender(Vec2 pos1, Vec2 pos2) {
  if (_completed) return;
  // The margin equals the core's full size, so the disc stays inside the rectangle even when the
  // finger leaves it.
  const Vec2 finger = LocalRect().Grown(-kPointSize).Clamp(ToLocal(pos2));
  _lineRender->SetActive(true);
  _lineRender->points = {ToLocal(pos1), finger};
  _fingerPoint->SetPosition(finger);
}

bool OneStrokeTouchManager::isPointerOnBoard() const {
  const auto hits = Input::Raycast(Input::PointerScreen());
  // The front hit must be this object or something beneath it in the hierarchy, such as a child
  // that covers it.
  return isInGameArea(Input::PointerWorld()) && !hits.empty() && hits.front()->Path().starts_with(Path());
}

void OneStrokeTouchManager::LateUpdate() {
  // The place is checked only when the press starts. A finger that slides in from outside never
  // counts, and one that started on the board counts until it lifts, wherever it goes.
  setPointDown(Input::Pressed() ? isPointerOnBoard() : _down && Input::Held());
  if (_down && _origin) {
    _fingerLine->setLineRender(_origin->WorldPosition(), Input::PointerWorld());
  } else {
    _fingerLine->clearLineRenderPos();
  }
}

}  // namespace qm::one_stroke
