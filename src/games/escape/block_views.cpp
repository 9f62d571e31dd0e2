/*
 * Draws the blocks of the escape puzzle, the pulsing ghost of a block and the arrow that hints at
 * a move. A block view passes its drag events on to the game controller and keeps no drag state
 * itself. The arrow's path is worked out from a block and its ghost, and the arrow then loops
 * until it is stopped.
 */
#include "games/escape/block_views.h"

#include <fmt/format.h>

#include "foundation/animations/to_and_fro.h"
#include "foundation/foundation.h"
#include "games/escape/game_controller.h"

namespace qm::escape {
namespace {

constexpr Color kDimmed = Color::Rgb(0x8f82f0);
constexpr float kArrowSize = 64;
constexpr float kArrowTravel = 70;

// Puts the pivot in the centre of the block's first cell, the leftmost or the top one. A
// horizontal block of 3 gets (1/6, 1/2), a vertical one (1/2, 5/6).
Place PlaceOf(const Block& block) {
  const Vec2 cells = block.isHorizontal() ? Vec2(block.length, 1) : Vec2(1, block.length);
  return Place::Center({0, 0}, cells * kViewCell).WithPivot({0.5f / cells.x, 1 - 0.5f / cells.y});
}

// There are pictures for lengths 2 and 3, and any length other than 2 uses the one for 3.
Picture PictureOf(std::string_view kind, const Block& block) {
  return fmt::format("Art/Escape/{}_{}{}.svg", kind, block.isHorizontal() ? 'h' : 'v',
                     block.length == 2 ? 2 : 3);
}

}  // namespace

UmBlockUI::UmBlockUI(UmGameController& controller, const Block& block, bool target)
    : blockId(block.ID), isTarget(target), _umGameController(controller) {
  SetPlace(PlaceOf(block));
  _imgBg = Add<Image>(isTarget ? "Art/Escape/target.svg" : PictureOf("block", block));
  if (isTarget) _imgGlow = Child("Glow", Place::Fill()).Add<Image>("Art/Escape/target_glow.svg");
}

void UmBlockUI::BuildGhost(Object& ghost, const Block& block) {
  ghost.SetPlace(PlaceOf(block));
  auto& outline = ghost.Add<Image>(PictureOf("ghost", block));
  ToAndFro(ghost.TweenFade(outline, 0.55f, 0.5f));
}

std::pair<Vec2, Vec2> UmBlockUI::getArrowLocalPath(const Object& ghost) const {
  const float length = std::max(Size().x, Size().y);
  // Grows with the block but stays under one cell: 2 / 3.5 = 0.57 of a cell for a length of 2, and
  // 3 / 4.5 = 0.67 for 3.
  const float step = length / (length / kViewCell + 1.5f);
  const Vec2 centre = LocalRect().Center();
  return {centre, centre + Normalized(ghost.Position() - Position()) * step};
}

void UmBlockUI::Dim(bool dimmed) {
  // The target keeps its colours while the others are dimmed.
  if (isTarget) return;
  _imgBg->grey = dimmed;
  _imgBg->SetColor(dimmed ? kDimmed : Color::White());
}

void UmBlockUI::SetFill(float amount) {
  _imgBg->fillAmount = amount;
  // Only the target has a glow, which must be filled in step with its picture.
  if (_imgGlow) _imgGlow->fillAmount = amount;
}

void UmBlockUI::OnClick(const PointerEvent& event) {
  // A drag that ends on the block makes its own sound.
  if (_umGameController && !_umGameController->IsDragging(event))
    Sounds::PlaySound(Sounds::Sfx_Escape_Block_Click);
}

void UmBlockUI::OnBeginDrag(const PointerEvent& event) {
  if (_umGameController) _umGameController->onDragBegin(*this, event);
}

void UmBlockUI::OnDrag(const PointerEvent& event) {
  if (_umGameController) _umGameController->onDrag(*this, event);
}

void UmBlockUI::OnEndDrag(const PointerEvent& event) {
  if (_umGameController) _umGameController->onDragEnd(*this, event);
}

UmArrowTip::UmArrowTip()
    : _imgArrow(Child("Arrow", Place::Center({0, 0}, Vec2(kArrowSize))).Add<Image>("Art/Escape/arrow.svg")) {}

void UmArrowTip::OnMove(Vec2 from, Vec2 to, float duration) {
  // Both tweens loop forever, so the old pair has to be stopped before a new one drives the same
  // arrow.
  KillTween();
  _imgArrow->SetPosition({0, 0});
  _imgArrow->SetColor(Color::White());
  // Only the direction of the move counts, as the travel is fixed. For a move to the right, `from
  // - to` points left at 180 degrees, and 270 turns the arrow's upward path to the right.
  SetRotation(AngleOf(from - to) + 90);
  _onMove = TweenY(_imgArrow, kArrowTravel, duration).Loops(Tween::kForever);
  // Lasts as long as the movement, so the arrow has faded out when it jumps back to its start.
  _onFade = TweenFade(_imgArrow, 0, duration).Ease(Ease::InCubic).Loops(Tween::kForever);
}

void UmArrowTip::KillTween() {
  _onMove.Stop();
  _onFade.Stop();
}

}  // namespace qm::escape
