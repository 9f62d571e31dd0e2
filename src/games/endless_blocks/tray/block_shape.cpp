/*
 * Carries a shape from the tray to the board. Pressing claims one finger, dragging moves the shape
 * and renews its preview, and lifting either places it or sends it back to its slot. Preview and
 * drop share CheckCanPlaceShape, which leaves the covered cells in _highlightingBlocks for the
 * placement to use. The grid decides what is allowed, and the game object changes the board.
 */
#include "games/endless_blocks/tray/block_shape.h"

#include "foundation/feedback/sounds.h"
#include "games/endless_blocks/game_play.h"
#include "games/endless_blocks/tray/block_shapes_controller.h"
#include "games/endless_blocks/ui/block_endless_ui_manager.h"

namespace qm::Quarnel {
namespace {

constexpr float kReturnSeconds = 0.25f;
constexpr float kUnplaceableAlpha = 0.5f;

GamePlay& Game() { return *GamePlay::Instance(); }

}  // namespace

BlockShape::BlockShape(DealtShape dealt) : _dealt(std::move(dealt)), _shape(_dealt.Cells()) {
  PrepareBlockShape();
}

void BlockShape::PrepareBlockShape() {
  const float size = Game().BlockSize();
  const float step = size + Game().BlockSpace();
  SetSize(Vec2(_shape.columnSize, _shape.rowSize) * step);
  const Vec2 first{GetStartPointX(size, _shape.columnSize), GetStartPointY(size, _shape.rowSize)};
  for (Cell cell : _shape.cells) {
    // Rows count downwards while y grows upwards, hence the minus: row 1 lies one step below row
    // 0.
    const Place place =
        Place::Center(first + Vec2(cell.column, -cell.row) * step, Vec2(size + kBlockOverhang));
    _activeBlocks.emplace_back(Child("Cell", place).Add<Image>());
  }
  SetSpriteTag(_dealt.info.blockSpriteTag);
}

void BlockShape::SetSpriteTag(std::string tag) {
  // An unknown tag throws here, before it is stored.
  for (const auto& image : _activeBlocks) image->SetPicture(Game().GetBlockSpriteWithTag(tag));
  _dealt.info.blockSpriteTag = std::move(tag);
}

void BlockShape::SlideToSlot(float seconds, float delay) {
  // A slide would pull a held shape away from the finger.
  if (IsHeld()) return;
  StopTweens();
  TweenPosition(*this, {0, 0}, seconds).Delay(delay).Ease(Ease::OutSine);
  TweenScale(*this, Game().ShapeInactiveSize(), kReturnSeconds);
}

void BlockShape::ResetShape() {
  // Once the finger is forgotten, its remaining drag and lift events no longer match and are
  // ignored.
  _finger.reset();
  StopPreview();
  TweenPosition(*this, {0, 0}, kReturnSeconds);
  TweenScale(*this, Game().ShapeInactiveSize(), kReturnSeconds);
}

void BlockShape::BlockGrayScale(bool canBeMove) {
  if (!canBeMove && IsHeld()) ResetShape();  // It would never hear the finger lift.
  SetGroupBlocksPointers(canBeMove);
  SetGroupInteractable(canBeMove);
  SetGroupAlpha(canBeMove ? 1 : kUnplaceableAlpha);
  for (const auto& image : _activeBlocks) image->grey = !canBeMove;
}

// --- The finger ---

bool BlockShape::HitTest(Vec2 point, const Rect& /*rect*/) const {
  // The point is in the shape's own units, so the slot's size is divided by the scale: at scale
  // 0.5 a slot 100 wide spans 200 of them.
  return Rect::Around({0, 0}, Parent()->Size() / Scale()).Contains(point);
}

void BlockShape::OnPointerDown(const PointerEvent& event) {
  // Only one shape can be held at a time, so a second finger gets nothing.
  if (Game().Tray().IsAnyShapeHeld()) return;
  _finger = event.finger;
  StopTweens();
  SetScale(1);
  Parent()->BringToFront();
  Sounds::PlaySound(Sounds::Sfx_BlockEndless_Pick);
}

void BlockShape::OnDrag(const PointerEvent& event) {
  // An empty _finger equals no finger number, so this also turns away events for a shape that is
  // not held.
  if (_finger != event.finger) return;
  SetWorldPosition(event.world + Vec2(0, kDragOffset));
  // Over a gap the drop would be refused, for no reason that the player could see. The cells are a board's
  // step apart, so clearing the first clears them all.
  const Vec2 first = _activeBlocks.front()->WorldPosition();
  // The whole shape moves by the correction its first cell needs. There is a first cell because
  // the settings refuse shapes without one.
  SetWorldPosition(WorldPosition() + Game().Board().OutOfGap(first) - first);
  CheckCanPlaceShape();
}

void BlockShape::OnPointerUp(const PointerEvent& event) {
  if (_finger != event.finger) return;
  // A cancelled touch never tries to place the shape, even over a valid spot.
  if (event.cancelled || !TryPlacingShape()) return ResetShape();
  Game().OnShapePlace();
  Destroy();
}

// --- On the board ---

Ref<Block> BlockShape::GetHittingBlock(Vec2 worldPoint) {
  const auto cell = Game().Board().CellAt(worldPoint);
  return cell && Game().GetGrid().IsFree(*cell) ? &Game().BlockAt(*cell) : nullptr;
}

std::vector<Cell> BlockShape::CoveredCells() const {
  std::vector<Cell> cells;
  for (const auto& image : _activeBlocks) {
    const Ref<Block> block = GetHittingBlock(image->WorldPosition());
    // One blocked cell, or two cells over the same block, voids the whole result, so callers can
    // read an empty list as "cannot go here".
    if (!block || std::ranges::count(cells, block->Location()) > 0) return {};
    cells.push_back(block->Location());
  }
  return cells;
}

bool BlockShape::CheckCanPlaceShape() {
  // The old preview must go before the new one is drawn, or cells the shape has left would stay
  // lit.
  StopPreview();
  _highlightingBlocks = CoveredCells();
  const Picture& picture = Game().GetBlockSpriteWithTag(_dealt.info.blockSpriteTag);
  // With no covered cells this yields no lines, so nothing is highlighted off the board or over
  // filled cells.
  const Lines lines = Game().GetGrid().LinesCompletedBy(_highlightingBlocks);
  for (Cell cell : _highlightingBlocks) Game().BlockAt(cell).Highlight(picture);
  Game().HighlightAllRows(lines.rows, picture);
  Game().HighlightAllColmns(lines.columns, picture);
  return !_highlightingBlocks.empty();
}

void BlockShape::StopHighlight(const std::vector<Cell>& excludingList) {
  // The list is emptied before the loop, so a second call finds nothing to reset.
  for (Cell cell : std::exchange(_highlightingBlocks, {})) {
    if (std::ranges::count(excludingList, cell) == 0) Game().BlockAt(cell).Reset();
  }
}

void BlockShape::StopPreview() {
  StopHighlight();
  Game().StopHighlight();
}

bool BlockShape::TryPlacingShape() {
  BlockEndlessUIManager& ui = *BlockEndlessUIManager::Instance();
  const auto allowed = [&](Cell cell) { return TutorialAllows(ui.TutorialStep(), cell); };
  // Checking again at the drop uses the shape's final position. In the tutorial each cell must lie
  // on the taught line, so a shape that only crosses it is refused.
  if (!CheckCanPlaceShape() || !std::ranges::all_of(_highlightingBlocks, allowed)) {
    StopPreview();
    return false;
  }
  // Taking the list away keeps a later StopHighlight from resetting cells that are now filled.
  const std::vector<Cell> cells = std::exchange(_highlightingBlocks, {});
  // Rows and columns are both worked out before anything is cleared. Clearing a row empties the
  // grid at once, so a full column crossing it would no longer count as full.
  const Lines lines = Game().GetGrid().LinesCompletedBy(cells);
  ShowLineEffects(lines);
  for (Cell cell : cells) Game().Fill(cell, _dealt.info.blockSpriteTag);
  if (!lines.rows.empty()) Game().ClearRows(lines.rows);
  if (!lines.columns.empty()) Game().ClearColumns(lines.columns);
  // This runs for every placement, with a count of 0 when no line was completed.
  ui.IncreaseScore(lines.Count(), Game().BlockAt(lines.lastCell).WorldPosition());
  Sounds::PlaySound(Sounds::Sfx_BlockEndless_Release);
  return true;
}

void BlockShape::ShowLineEffects(const Lines& lines) const {
  BlockEndlessUIManager& ui = *BlockEndlessUIManager::Instance();
  const Vec2 middle = Game().Board().WorldPosition();
  // A row's effect takes its height from the row's first cell and is centred across the board; a
  // column's does the reverse.
  for (int row : lines.rows) ui.SpawnFXBar({middle.x, Game().BlockAt({row, 0}).WorldPosition().y}, false);
  for (int column : lines.columns)
    ui.SpawnFXBar({Game().BlockAt({0, column}).WorldPosition().x, middle.y}, true);
}

}  // namespace qm::Quarnel
