/*
 * Keeps what a cell holds apart from what its images are showing. The flags, the tag and the
 * default picture change at once, while tweens catch up afterwards, so a cell can be filled again
 * during its own clearing. Highlight, Reset and PlaceBlock share Show, which first puts the block
 * image back in order.
 */
#include "games/endless_blocks/board/block.h"

#include "games/endless_blocks/game_play.h"

namespace qm::Quarnel {
namespace {

constexpr float kPreviewAlpha = 0.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashScale = 1.2f;
constexpr float kShrinkSeconds = 0.35f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr Color kTint{0, 1, 0, 0.3f};
constexpr float kTintSeconds = 0.25f;

}  // namespace

// The images are created in the order the members are declared, from the background up to the
// flash.
Block::Block(Picture background)
    : _imgBlockBg(Add<Image>(background)),
      _marker(Child("Marker", Place::Fill()).Add<Image>("Art/BlockEndless/marker.svg", Color::White(0))),
      _base(Child("Base", Place::Fill()).Add<Image>(background, kEmptyColor.WithAlpha(0))),
      _blockImage(Child("Block", Place::Fill(-kBlockOverhang / 2)).Add<Image>()),
      _fxPlace(Child("Flash", Place::Fill()).Add<Image>(background)) {
  _blockImage->SetEnabled(false);
  _fxPlace->SetEnabled(false);
}

void Block::Show(const Picture& picture, float alpha) {
  _blockImage->StopTweens();
  // A clearing that was cut short leaves the image shrunk and turned.
  _blockImage->SetScale(1);
  _blockImage->SetRotation(0);
  _blockImage->SetPicture(picture);
  _blockImage->SetAlpha(alpha);
  _blockImage->SetEnabled(true);
  _isFilled = true;
}

// _defaultSprite is left alone here, so Reset can bring a held block's own picture back.
void Block::Highlight(const Picture& picture) { Show(picture, _isAvailable ? kPreviewAlpha : 1); }

void Block::Reset() {
  if (!_isAvailable) return Show(_defaultSprite, 1);
  _blockImage->SetEnabled(false);
  _isFilled = false;
}

void Block::PlaceBlock(const Picture& picture, std::string spriteTag) {
  Show(picture, 1);
  _assignedSpriteTag = std::move(spriteTag);
  _defaultSprite = picture;
  _isAvailable = false;

  // Ends the flash of an earlier placing before a new one starts from full size and white.
  _fxPlace->StopTweens();
  _fxPlace->SetEnabled(true);
  _fxPlace->SetScale(1);
  _fxPlace->SetColor(Color::White());
  TweenScale(_fxPlace, kFlashScale, kFlashSeconds).Ease(Ease::OutSine);
  TweenFade(_fxPlace, 0, kFlashSeconds).Ease(Ease::OutSine).OnComplete([this] {
    _fxPlace->SetEnabled(false);
  });
}

void Block::PlaceBlock(const std::string& spriteTag) {
  PlaceBlock(GamePlay::Instance()->GetBlockSpriteWithTag(spriteTag), spriteTag);
}

void Block::Clear() {
  _base->StopTweens();
  _base->SetColor(kEmptyColor.WithAlpha(0));
  // The empty cell starts to appear at 0.3 s, just as the block image is switched off.
  TweenFade(_base, 1, kShrinkSeconds).Delay(kFadeSeconds);

  _blockImage->StopTweens();
  TweenScale(_blockImage, 0, kShrinkSeconds);
  TweenRotation(_blockImage, 90, kTurnSeconds);
  // Hides the image before the shrinking, which takes 0.35 s, has finished; Show restores the
  // scale later.
  TweenFade(_blockImage, 0.5f, kFadeSeconds).OnComplete([this] { _blockImage->SetEnabled(false); });

  _isFilled = false;
  _isAvailable = true;
  _assignedSpriteTag.clear();
}

void Block::ShowTint(const Picture& picture) {
  _base->StopTweens();
  _base->SetPicture(picture);
  // Takes the block's larger place, so the tint covers the overhang too.
  _base->SetPlace(_blockImage->GetPlace());
  TweenColor(_base, kTint, kTintSeconds).Ease(Ease::Linear);
  _marker->TweenFade(_marker, 1, kTintSeconds).Ease(Ease::Linear);
}

void Block::HideTint() {
  // Stopped first, or a fade still running would raise the alpha again.
  _marker->StopTweens();
  _marker->SetAlpha(0);
  _base->StopTweens();
  _base->SetPicture(_imgBlockBg->GetPicture());
  _base->SetPlace(Place::Fill());
  _base->SetColor(kEmptyColor);
}

}  // namespace qm::Quarnel
