/*
 * Lays out the hint popup and takes the picture that it shows. The picture's frame has the
 * proportions of the wall, and Capture uses that frame's size, so the photograph fits without
 * stretching. Capture only returns the picture; it is shown once it goes through SetPicture.
 */
#include "games/screw_puzzle/hint_popup.h"

#include "games/screw_puzzle/rules/dimensions.h"

namespace qm::ScrewPuzzle {
namespace {

constexpr Vec2 kPanelSize{940, 1470};
// Canvas units to a world unit.
constexpr float kPictureScale = 82;
constexpr float kPictureTop = 130;

}  // namespace

HintPopup::HintPopup() {
  const auto frame = theme::PopupFrame(Obj(), "Hint", kPanelSize);
  _background = frame.background;
  _panel = frame.panel;

  // The wall of 10.2 by 14 units becomes 836.4 by 1148 canvas units. Half the height is added
  // below because the place names the picture's centre, which puts its top edge 130 under the
  // panel's.
  const Vec2 size = kWallSize * kPictureScale;
  _picture = frame.panel.Child("Picture", Place::Top({0, -kPictureTop - size.y / 2}, size)).Add<Image>();
  theme::Label(frame.panel, "Caption", Place::Bottom({0, 105}, {820, 70}),
               "Move these screws first, in order", theme::Ink(44));
  theme::CloseButton(frame.panel).onClick.Subscribe(*this, &HintPopup::Close);
  SetActive(false);
}

Picture HintPopup::Capture() const {
  const Vec2 pixels = _picture->Size() * GetInParents<Canvas>()->ScaleFactor();
  return CaptureWorld(Rect::Around({0, 0}, kWallSize), Vec2i(glm::round(pixels)), theme::kPanel);
}

void HintPopup::Open() {
  SetActive(true);
  AnimationHelper::AnimatePopupShowScaleHalf(_background, _panel);
}

void HintPopup::Close() {
  // The popup is switched off only when the animation ends; doing it at once would hide the
  // animation.
  AnimationHelper::AnimatePopupCloseScaleHalf(_background, _panel, AnimationHelper::kCloseSpeed,
                                              Guard([this] { SetActive(false); }));
}

}  // namespace qm::ScrewPuzzle
