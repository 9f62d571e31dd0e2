/*
 * Stacks five images for one cell and switches them on as its role calls for. A ghost needs
 * SetSprite first and InitFade after it, because its edge borrows the picture that the sprite has
 * by then.
 */
#include "games/blocks/blocks_cell_controller.h"

namespace qm::blocks {
namespace {

constexpr float kShadowAlpha = 0.3f;
constexpr float kGhostAlpha = 0.2f;
constexpr float kFadeSeconds = 1;

}  // namespace

BlocksCellController::BlocksCellController()
    : _edge(Add<Image>()),
      _socket(Add<Image>("Art/Blocks/socket.svg")),
      _image(Add<Image>()),
      _lightImage(Add<Image>("Art/Blocks/light.svg")),
      _hintedImage(Add<Image>("Art/Blocks/hinted.svg")) {
  for (const auto& image : {_edge, _socket, _lightImage, _hintedImage}) image->SetEnabled(false);
}

void BlocksCellController::SetSprite(Picture sprite, bool isShadow) {
  _image->SetPicture(std::move(sprite));
  _image->SetColor(Color::White(isShadow ? kShadowAlpha : 1));
}

void BlocksCellController::InitFade() {
  _edge->SetPicture(_image->GetPicture());
  _edge->SetEnabled(true);
  _socket->SetEnabled(true);
  _image->SetColor(Color::White(kGhostAlpha));
  // Alpha 0 hides the highlight even where enableLight has switched it on.
  _lightImage->SetColor(Color::White(0));
}

void BlocksCellController::animFade() {
  stopAnim();
  // Yoyo plays the same second backwards, so a full cycle takes two seconds.
  _mySequence = Sequence()
                    .Append(TweenFade(_image, 0, kFadeSeconds))
                    .Join(TweenFade(_lightImage, 0, kFadeSeconds))
                    .Loops(Tween::kForever, LoopMode::Yoyo);
}

}  // namespace qm::blocks
