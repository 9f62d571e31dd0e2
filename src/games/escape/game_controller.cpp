// The board's views, the drags and the way out. The hint and the guide are in game_controller_hint.cpp.
#include "games/escape/game_controller.h"

#include "games/escape/level_manager.h"
#include "games/escape/rules/drag.h"
#include "shell/shell.h"

namespace qm::escape {
namespace {

constexpr float kExitSpeed = 1.5f;  // of the whole slide, a second
// The target fades over the last cells of its way, and stops this far past the board's edge.
constexpr float kFadeCells = 2;
constexpr float kOvershootCells = 0.5f;
constexpr float kSnapSeconds = 0.07f;
constexpr float kDealSeconds = 0.2f;

}  // namespace

void UmGameController::OnStart() {
  ChapterScreenManager::Current()->OnRestart(Guard([this] { OnResetButton(); }));
}

void UmGameController::OnResetButton() {
  ChapterScreenManager& screen = *ChapterScreenManager::Current();
  onReset(Q4RGameStatics::CurrentChapter, screen.SavedLevel());
  screen.RenewHint();
}

void UmGameController::onReset(int section, int level) {
  // Tasks stop before the views go, or a slide or a pointing hand could still reach for a
  // destroyed one. Drags stay refused until initBoard has a level in place.
  StopTasks();
  _acceptDrag = false;
  _drag.reset();
  clearCache1();
  clearCache2();
  initBoard(section, level);
}

void UmGameController::initBoard(int section, int sectionLevel) {
  ChapterScreenManager& screen = *ChapterScreenManager::Current();
  const auto level = UmLevelManager::getLevel(section, sectionLevel);
  if (!level) return screen.RefuseLevel(UmLevelManager::PackName(section), sectionLevel, "is missing");
  _level = *level;

  _isGuide = section == 0 && screen.AtTutorialLevel();
  screen.BtnHint()->SetActive(!_isGuide);

  BuildCells();
  BuildBlocks();
  _view.hole->SetPosition({_view.hole->Position().x, Anchor(_level.target().first).y});
  // The hole is 154 high unscaled, so cells of 77 give a scale of 0.5 and the gap stays one row
  // high.
  _view.hole->SetScale({1, _cellLength / _view.hole->Size().y});
  if (_isGuide) onTipCaculate(true, false);
  _acceptDrag = true;
}

void UmGameController::clearCache1() {
  _view.group->DestroyChildren();
  RemoveTipUIItem();
  _view.Hand->SetActive(false);
  _view.loadingHintRoot->SetActive(false);
  _inTipStatus = _isHint = false;
  _nextStep.reset();
  _currentTipBlock.reset();
}

void UmGameController::clearCache2() {
  for (const auto& view : std::exchange(_resetBlock, {})) view->Destroy();
}

void UmGameController::BuildCells() {
  GridLayout& group = *_view.group;
  const int length = _level.length();
  _cellLength = group.style->padding.Inside(group.LocalRect()).Width() / static_cast<float>(length);
  group.cellSize = Vec2(_cellLength);
  group.columns = length;
  for (int i = 0; i < length * length; ++i) Stage::Build(group, std::to_string(i), _view.cellAnchorTemplate);
}

void UmGameController::BuildBlocks() {
  for (const Block& block : _level.blocks()) {
    // Views are appended in block order because ViewOf finds one at its ID less 1; index 0 is the
    // target.
    const size_t index = _resetBlock.size();
    Object& object = _view.gameplayTransform->Child(index == 0 ? "target" : "block" + std::to_string(index));
    _resetBlock.emplace_back(object.Add<UmBlockUI>(*this, block, index == 0));
    PlaceOnBoard(object, block.first).SetGroupAlpha(0);
    object.TweenFade(object, 1, kDealSeconds).Unscaled();
  }
}

Object& UmGameController::PlaceOnBoard(Object& view, Cell cell) const {
  view.SetPosition(Anchor(cell));
  view.SetScale(_cellLength / kViewCell);
  return view;
}

// Rows count downwards but y grows upwards, hence the minus. On a side of 6 with cells of 154,
// middle is 2.5, and row 2, column 0 lands at (-2.5, 0.5) * 154 = (-385, 77).
Vec2 UmGameController::Anchor(Cell cell) const {
  const float middle = static_cast<float>(_level.length() - 1) / 2;
  return (Vec2(cell.column, -cell.row) + Vec2(-middle, middle)) * _cellLength;
}

void UmGameController::onDragBegin(UmBlockUI& view, const PointerEvent& event) {
  if (!_acceptDrag || _drag) return;
  // With no block hinted yet, as while the guide's search runs, _currentTipBlock is empty, differs
  // from every ID and so holds all the blocks still.
  if ((_isGuide || _inTipStatus) && view.blockId != _currentTipBlock) return;
  // From where the finger came down, so that the block does not trail it by the drag threshold.
  _drag = Drag{view, event.finger, _view.gameplayTransform->ToLocal(event.pressWorld), Time::UnscaledNow()};
  view.Settle();
}

void UmGameController::onDrag(UmBlockUI& view, const PointerEvent& event) {
  if (!IsDragging(event)) return;
  const Vec2 travel = _view.gameplayTransform->ToLocal(event.world) - _drag->beginPointer;
  // Once the row is clear, the first pull to the right sends the target out by itself; the clamp
  // below would stop it at the board's edge.
  if (view.isTarget && travel.x > 0 && _level.isGoal()) {
    StartRoutine(moveTargetToHole(view));
    return;
  }
  const Block block = BlockOf(view);
  // The model does not change during a drag, so the range is counted from where the block started.
  // A downward slide lowers y, so the two ends are sorted before they make a rectangle.
  const auto [before, after] = _level.getBlockMoveRange(block);
  const Vec2 from = Anchor(block.first - block.axis() * before);
  const Vec2 to = Anchor(block.first + block.axis() * after);
  view.SetPosition(Rect{glm::min(from, to), glm::max(from, to)}.Clamp(Anchor(block.first) + travel));
}

void UmGameController::onDragEnd(UmBlockUI& view, const PointerEvent& event) {
  if (!IsDragging(event)) return;
  const auto seconds = static_cast<float>(Time::UnscaledNow() - _drag->timeDown);
  _drag.reset();

  const Vec2 offset = view.Position() - Anchor(BlockOf(view).first);
  // Turns the offset into row and column: 154 units down is (0, -154), which becomes (1, 0), one
  // row down and no column.
  const Vec2 direction = Normalized({-offset.y, offset.x});
  const int cells = CellsToMove(glm::length(offset) / _cellLength, seconds);
  FinishMove(view, Cell{ExtentionUm::getIntX(direction), ExtentionUm::getIntY(direction)} * cells);
}

void UmGameController::FinishMove(UmBlockUI& view, Cell by) {
  _level.move(BlockOf(view), by);
  // The guide takes back a move that misses its step, so the glide below returns the block to
  // where it was. A hint lets such a move stand.
  if (_isGuide && !ReachedNextStep()) _level.move(BlockOf(view), by * -1);
  view.GlideTo(Anchor(BlockOf(view).first), kSnapSeconds);

  Sounds::PlaySound(_inTipStatus ? Sounds::Sfx_Connect_Complete : Sounds::Sfx_Escape_Block_Click);
  if (!ReachedNextStep()) return;
  if (_isGuide) showGuide();
  if (_inTipStatus) showTip();
}

Routine UmGameController::moveTargetToHole(Ref<UmBlockUI> view) {
  _acceptDrag = false;
  // With the drag forgotten, the finger's later events fail IsDragging and cannot move the sliding
  // target or finish a move.
  _drag.reset();
  _search.Stop();
  _pointing.Stop();
  _view.Hand->SetActive(false);
  Spotlight(std::nullopt);

  const float edge = _view.gameplayTransform->ToLocal(_view.hole->Find("left")->WorldPosition()).x;
  const Vec2 start = view->Position();
  // A view's position is the middle of its first cell, so half a cell past the edge brings the
  // target's left end just to the edge.
  const Vec2 end{edge + kOvershootCells * _cellLength, start.y};
  for (float t = Time::Delta() * kExitSpeed;; t += Time::Delta() * kExitSpeed) {
    view->SetPosition(Lerp(start, end, Clamp01(t)));
    // Two cells from the end the target is still whole, at one cell half of it shows, and at the
    // end nothing.
    view->SetFill(Clamp01((end.x - view->Position().x) / (kFadeCells * _cellLength)));
    if (t >= 1) break;
    co_await NextFrame();
  }
  // The pause popup may have come up during the slide.
  while (!Q4RPopups::Stacks.empty()) co_await NextFrame();
  win();
}

void UmGameController::win() { ChapterScreenManager::Current()->OnLevelSolved(); }

}  // namespace qm::escape
