#include "games/one_stroke/board/finger_line.h"

#include "games/one_stroke/board/art.h"

namespace qm::one_stroke {
namespace {

constexpr float kPointSize = 40, kGlowSize = 170;

}  // namespace

OneStrokeFingerLineController::OneStrokeFingerLineController() {
  _lineRender = Child("Line").Add<Polyline>(art::kLineWidth, art::greenColor);
  _lineRender->SetActive(false);
  _fingerPoint = _lineRender->Child("Finger Point", Place::Center({}, Vec2(kGlowSize)));
  _fingerPoint->Add<Image>(Picture::Glow(), art::greenColor.WithAlpha(0.5f));
  _fingerPoint->Child("Core", Place::Center({}, Vec2(kPointSize)))
      .Add<Image>(Picture::Disc(), art::greenColor);
}

void OneStrokeFingerLineController::LateUpdate() {
  if (Input::Pressed()) {
    // Not for a press on a popup that lies over the board.
    const auto hits = Input::Raycast(Input::PointerScreen());
    _down = isInGameArea(Input::PointerWorld()) && !hits.empty() &&
            hits.front()->Path().starts_with(Parent()->Path());
  }
  _down = _down && Input::Held();

  _lineRender->SetActive(_down && _origin);
  if (!isShown()) return;
  const Vec2 finger = LocalRect().Grown(-kPointSize).Clamp(ToLocal(Input::PointerWorld()));
  _lineRender->points = {ToLocal(_origin->WorldPosition()), finger};
  _fingerPoint->SetPosition(finger);
}

}  // namespace qm::one_stroke
