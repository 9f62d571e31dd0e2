/*
 * Shows a piece and carries it through a drag. On_TouchStart opens _drag, On_TouchDown moves piece
 * and shadow while it is open, and processTouchUp settles the piece in the tray, on the board or
 * back where it came from. Resting places are set through Rest, which ends the drag. The piece
 * itself jumps there at once, while Glide lets its cells, under _pieceParent, follow. setPieceData
 * must come first, as the widths and corners depend on it.
 */
#include "games/blocks/blocks_piece_controller.h"

#include "foundation/feedback/sounds.h"
#include "games/blocks/block_tutorial_manager.h"
#include "games/blocks/blocks_level_loader.h"
#include "games/blocks/touch_manager.h"

namespace qm::blocks {
namespace {

constexpr float kCellGap = 2;  // Canvas units, whatever the piece's scale.
constexpr float kHoverShareOfTray = 1.0f / 3;
constexpr float kGlideSeconds = 0.14f;
constexpr float kHandSeconds = 0.3f;

}  // namespace

BlocksPieceController::BlocksPieceController()
    : _shadowPiece(Child("Shadow", Place::Bottom({}, {}))),
      _pieceParent(Child("Cells", Place::Bottom({}, {}))),
      _dragArea(Child("Drag Area")) {
  _shadowPiece->SetActive(false);
  _dragArea->Add<Blocker>();
}

void BlocksPieceController::setPieceData(BlocksPieceData pieceData, Ref<BlocksLevelLoader> levelLoader,
                                         float pieceWidth, int colorIndex, bool isHintPiece) {
  _pieceData = std::move(pieceData);
  _levelLoader = levelLoader;
  _pieceWidth = pieceWidth;
  _colorIndex = colorIndex;
  _isHintPiece = isHintPiece;
  SetPlace(
      Place::Center(Position(), {pieceWidth, CellWidth() * _pieceData.getRowCount()}).WithPivot({0.5f, 0}));

  const Picture& sprite = levelLoader->Sprite(colorIndex);
  const auto addView = [&](Object& parent, Cell cell, bool isShadow) {
    // Measured from the bottom centre: in a piece 300 wide with 3 columns, the cell at row 0,
    // column 0 has its centre at (50 - 150, 50) = (-100, 50).
    const Vec2 center = (Vec2(cell.column, cell.row) + 0.5f) * CellWidth() - Vec2(pieceWidth / 2, 0);
    const Place place = Place::Center(center, Vec2(BlocksAreaUtils::CELL_ORI_WIDTH_PIXEL));
    auto& view = parent.Child("Cell", place).Add<BlocksCellController>();
    view.SetSprite(sprite, isShadow);
    if (!isShadow) view.enableLight();
    return CellView{cell, view};
  };
  for (Cell cell : _pieceData.Cells()) {
    _cells.push_back(addView(*_pieceParent, cell, false));
    _shadowCells.push_back(addView(*_shadowPiece, cell, true));
  }
  resetCellsScale();
}

void BlocksPieceController::setToSelectArea(Vec2 selectAreaPos, float selectAreaScale, const Rect& dragArea) {
  _selectAreaPos = selectAreaPos;
  _selectAreaScale = selectAreaScale;
  _dragArea->SetPlace(Place::Bottom(dragArea.Center(), dragArea.Size()));
  setToSelectArea();
}

void BlocksPieceController::setToSelectArea() { Rest(_selectAreaPos, _selectAreaScale); }

void BlocksPieceController::setToCorrectPos(bool isHint) {
  Rest(PositionOn(_pieceData.Home()), 1);
  if (!isHint) return;
  _isHintPiece = true;
  for (const CellView& cell : _cells) cell.view->showHintedImage();
}

void BlocksPieceController::Rest(Vec2 position, float scale) {
  _drag.reset();
  _shadowPiece->SetActive(false);
  SetPosition(position);
  SetScale(scale);
  // The slot-wide grab area belongs to the tray; elsewhere the piece is grabbed by its own cells.
  SetActiveDragArea(position == _selectAreaPos);
  resetCellsScale();
}

// Notes where the cells appear, lets the piece jump, then puts the cells back there and tweens
// them into place. Since the measure is taken before StopGliding, a glide cut short goes on from
// where it had got to.
void BlocksPieceController::Glide(const Action& move) {
  const Vec2 worldPosition = _pieceParent->WorldPosition();
  const Vec2 scale = Scale() * _pieceParent->Scale();
  move();
  StopGliding();
  _pieceParent->SetWorldPosition(worldPosition);
  // When a piece goes from 0.4 in the tray to 1 on the board, its cells start at 0.4 / 1 and grow
  // to 1.
  _pieceParent->SetScale(scale / Scale());
  // A win may stop game time in this very frame.
  TweenPosition(_pieceParent, {0, 0}, kGlideSeconds).Unscaled();
  TweenScale(_pieceParent, 1, kGlideSeconds).Unscaled();
}

void BlocksPieceController::StopGliding() {
  _pieceParent->StopTweens();
  _pieceParent->SetPosition({0, 0});
  _pieceParent->SetScale(1);
}

void BlocksPieceController::resetCellsScale() {
  // Call this after the scale has changed. A cell of 100 at scale 0.4 shows 40 units, so the gap
  // leaves a factor of 38 / 40 = 0.95. The lower limit of 4 keeps the factor at 0.5 or more, so
  // that tiny cells do not vanish.
  const float shownWidth = std::max(std::trunc(CellWidth() * Scale().x), 2 * kCellGap);
  const float scale = (shownWidth - kCellGap) / shownWidth * _levelLoader->Area().getGameAreaCellScale();
  for (const CellView& cell : _cells) cell.view->SetScale(scale);
  for (const CellView& cell : _shadowCells) cell.view->SetScale(scale);
}

Cell BlocksPieceController::Corner() const {
  return _levelLoader->Area().getPositionCellIndex(Position(), _pieceWidth);
}

Vec2 BlocksPieceController::PositionOn(Cell corner) const {
  return _levelLoader->Area().getCellPosition(corner) + Vec2(_pieceWidth / 2, 0);
}

bool BlocksPieceController::IsHintPiece() const {
  return std::ranges::any_of(_cells, [](const CellView& cell) { return cell.view->ShowsHintedImage(); });
}

// --- The finger ---

// Only its own cells, so that a neighbour that reaches into its box can be grabbed there.
bool BlocksPieceController::HitTest(Vec2 point, const Rect& rect) const {
  // A point 250 right and 120 up in cells of 100 falls on column 2, row 1. Once OnTutorialDestroy
  // has cleared _cells, the piece cannot be hit.
  const Vec2i index = glm::floor((point - rect.min) / CellWidth());
  return !_cells.empty() && StatusAt(_pieceData.getCellsStatus(), {index.y, index.x}) != STATUS_NO_CELL;
}

void BlocksPieceController::OnEnable() {
  TouchManager& touches = *TouchManager::Instance();
  touches.OnTouchBeginEvent.Subscribe(*this, &BlocksPieceController::On_TouchStart);
  touches.OnTouchMoveEvent.Subscribe(*this, &BlocksPieceController::On_TouchDown);
  touches.OnTouchEndEvent.Subscribe(*this, &BlocksPieceController::On_TouchUp);
}

void BlocksPieceController::OnDisable() {
  const auto touches = TouchManager::Instance();
  if (!touches) return;
  touches->OnTouchBeginEvent.Unsubscribe(*this);
  touches->OnTouchMoveEvent.Unsubscribe(*this);
  touches->OnTouchEndEvent.Unsubscribe(*this);
}

// A drag that the loss of focus cut short never hears its end.
void BlocksPieceController::OnFocus(bool focused) {
  if (focused) processTouchUp();
}

bool BlocksPieceController::MayBePickedUp() const {
  // Enabled pieces all subscribe to the same touch events, so each must ask whether the touch is
  // its own.
  const Ref<Object> touched = TouchManager::Instance()->TouchObject();
  const bool isOwn = touched == _dragArea || touched == Ref<Object>(Obj());
  return isOwn && !_isHintPiece && BlockTutorialManager::Instance()->Allows(_pieceData);
}

void BlocksPieceController::On_TouchStart(const Touch& touch) {
  processTouchUp();  // Of an earlier touch that was cancelled.
  if (!MayBePickedUp()) return;
  if (const auto tutorial = BlockTutorialManager::Instance(); tutorial->IsTutorial()) {
    tutorial->Hand().OnMove(tutorial->BlockPiece()->GetShadowCellTutorialPiece()->WorldPosition(),
                            kHandSeconds);
  }
  Sounds::PlaySound(Sounds::Sfx_Pick_Block);
  _levelLoader->setPieceToTop(*this);

  _drag = Drag{.oriPos = Position(), .oriScale = Scale().x, .startPosition = touch.world};
  StopGliding();
  SetScale(1);
  // Needs the scale of 1 set above, because HoverPosition measures the piece's width.
  SetWorldPosition(HoverPosition(touch.world));
  resetCellsScale();
  _shadowPiece->SetActive(true);
  MoveShadow();
}

// Above the finger, where it can be seen, and wholly on the screen now that it has its full size.
Vec2 BlocksPieceController::HoverPosition(Vec2 finger) const {
  const BlocksAreaUtils& area = _levelLoader->Area();
  const float edge = BlocksAreaUtils::getScreenEdgeInWorld().x;
  // With the screen's edge at 5 and a board 8 wide, the margin is (10 - 8) / 4 = 0.5; a piece 3
  // wide may then lie up to 5 - 0.5 - 1.5 = 3 from the middle.
  const float margin = (2 * edge - area.getGameMainWidth()) / 4;
  // A piece too wide gets 0 and is centred; a negative reach would hand clamp crossed limits,
  // which it does not allow.
  const float reach = std::max(0.0f, edge - margin - WorldRect().Width() / 2);
  return {std::clamp(WorldPosition().x, -reach, reach),
          finger.y + area.getGameSelectWorldBounds().y * kHoverShareOfTray};
}

void BlocksPieceController::On_TouchDown(const Touch& touch) {
  if (!_drag) return;
  // Moves by the step since the last event, so the piece keeps its distance from the finger.
  SetWorldPosition(WorldPosition() + touch.world - _drag->startPosition);
  _drag->startPosition = touch.world;
  MoveShadow();
}

void BlocksPieceController::MoveShadow() {
  const Cell corner = Corner();
  _shadowPiece->SetPosition(PositionOn(corner) - Position());
  // lastShadowCellIndex starts empty, so a new drag refreshes the shadow at once; after that, a
  // change of cell does.
  if (std::exchange(_drag->lastShadowCellIndex, corner) != corner) _levelLoader->resetShadow(*this, corner);
}

void BlocksPieceController::On_TouchUp(const Touch& touch) {
  On_TouchDown(touch);
  processTouchUp();
}

void BlocksPieceController::processTouchUp() {
  if (!_drag) return;
  const Drag drag = *_drag;
  const BlocksAreaUtils& area = _levelLoader->Area();
  const Vec2 snapped = PositionOn(Corner());

  // Judged by the snapped position: with the tray's top at 300, a piece that snaps to 250 returns
  // to the tray, and one at 300 tries the board.
  if (snapped.y < area.getSelectAreaStartPos().y + area.getGameSelectBounds().y) {
    _levelLoader->clearCellStatus(_pieceData.getPieceIndex());
    Glide([this] { setToSelectArea(); });
    JumpToTutorialBlock();
  } else if (_levelLoader->placeInGameArea(*this)) {
    Glide([&] { Rest(snapped, 1); });
    BlockTutorialManager::Instance()->OnNextTutorial();
    _levelLoader->checkSuccess();
  } else {
    // Picking up left the board's record alone, so a piece that came from the board is still
    // recorded where it returns to.
    Glide([&] { Rest(drag.oriPos, drag.oriScale); });
    JumpToTutorialBlock();
  }
}

// --- The tutorial ---

void BlocksPieceController::JumpToTutorialBlock() {
  const auto tutorial = BlockTutorialManager::Instance();
  if (!tutorial->IsTutorial() || !tutorial->Allows(_pieceData)) return;
  tutorial->Hand().KillMove();
  // Worked out from the piece, already at rest, because the cells themselves may still be gliding.
  tutorial->Hand().SetWorldPosition(ToWorld(_cells.front().view->Position()));
}

void BlocksPieceController::OnTutorialDestroy() {
  _cells.clear();
  _pieceParent->DestroyChildren();
}

void BlocksPieceController::setToCorrectPosTutorial() {
  // Goes first, since its Rest hides the shadow and sets the grab area, both of which the next
  // lines override.
  setToCorrectPos(false);
  SetActiveDragArea(false);
  _shadowPiece->SetActive(true);
  for (const CellView& cell : _shadowCells) cell.view->InitFade();
}

Ref<BlocksCellController> BlocksPieceController::GetShadowCellTutorialPiece() const {
  return std::ranges::max(_shadowCells, {}, [](const CellView& shadow) { return shadow.cell.row; }).view;
}

}  // namespace qm::blocks
