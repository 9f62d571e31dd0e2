/*
 * Deals shapes from a bag into the tray's slots, closes up or refills the tray after each
 * placement, and decides when the run is over. A placement event leads, after a short wait, to the
 * refill, and after a longer one to the test that greys shapes and may offer a revive. The bag has
 * to be built before anything is drawn from it, and stored shapes go in before the remaining slots
 * are filled. A slot's shape reference is the one record of whether the slot is taken, so every
 * step here reads it.
 */
#include "games/endless_blocks/tray/block_shapes_controller.h"

#include "games/endless_blocks/game_play.h"
#include "games/endless_blocks/tray/block_shape_placement_checker.h"
#include "games/endless_blocks/ui/block_endless_ui_manager.h"
#include "shell/shell.h"

namespace qm::Quarnel {
namespace {

// Together with the next value this puts the dead end test about 0.6 seconds after a placement:
// 0.1 until the refill, then 0.5 for the tray to settle.
constexpr float kRefillSeconds = 0.1f;
constexpr float kSettleSeconds = 0.5f;

int TutorialStep() { return BlockEndlessUIManager::Instance()->TutorialStep(); }

void ShowGameOver() { PopupWin::Show(WinType::Score, {}, GamePlay::ResetGame, PopupSize::Long); }

}  // namespace

void BlockShapesController::OnEnable() {
  GamePlay::OnShapePlacedEvent.Subscribe(*this, &BlockShapesController::GamePlayUI_OnShapePlacedEvent);
}

void BlockShapesController::OnDisable() {
  GamePlay::OnShapePlacedEvent.Unsubscribe(*this);
  // The delayed refill and the dead end test both capture this object, so neither may stay pending
  // once it is disabled.
  StopTasks();
}

void BlockShapesController::Update() {
  // The shortcut's game over is the real one, whose Replay starts a new run.
  if (Input::KeyPressed("L")) ShowGameOver();
}

// --- Dealing ---

void BlockShapesController::PrepareShapeContainer(const std::optional<ProgressData>& progress) {
  PrepareShapePool();
  PrepareUpcomingShapes();
  // Restoring comes first because the fill below skips slots that have a shape. Only the slots
  // left empty draw from the bag.
  if (progress) RestoreShapes(*progress);
  FillAllShapeContainers();
}

void BlockShapesController::PrepareShapePool() {
  // The first call builds the pool. Later calls return here until ResetGame clears the flag.
  if (std::exchange(_hasInitialized, true)) return;
  const GamePlay& game = *GamePlay::Instance();
  _bag = ShapeBag(game.GetStandardBlockShapesInfo());
  if (game.IsStandardShape()) _bag.AddToPool(game.GetStandardBlockShapesInfo(), false);
  if (game.IsAdvanceShape()) _bag.AddToPool(game.GetAdvanceBlockShapesInfo(), true);
}

void BlockShapesController::PrepareUpcomingShapes() { _bag.Fill(TutorialStep()); }

DealtShape BlockShapesController::GetBlockShape() { return _bag.Draw(TutorialStep(), Random::Shared()); }

// Goes slot by slot up to the shorter of the two lists. A stored name that is not among the known
// shapes leaves its slot empty, and FillAllShapeContainers then deals a new shape there.
void BlockShapesController::RestoreShapes(const ProgressData& progress) {
  const GamePlay& game = *GamePlay::Instance();
  _totalShapesPlaced = progress.totalShapesPlaced;
  for (size_t i = 0; i < std::min(_allShapeContainers.size(), progress.currentShapesInfo.size()); ++i) {
    const ShapeInfo& stored = progress.currentShapesInfo[i];
    const auto known =
        stored.isAdvanceShape ? game.GetAdvanceBlockShapesInfo() : game.GetStandardBlockShapesInfo();
    const auto info =
        std::ranges::find(known, stored.shapeName, [](const auto& each) { return each.blockShape.name; });
    if (info == known.end()) continue;
    // Turns degrees into 0 to 3 quarter turns: 270 gives 3, 360 gives 4 and wraps to 0, and -90
    // gives -1, which the mask makes 3.
    const int quarterTurns = static_cast<int>(std::lround(stored.shapeRotation / 90) & 3);
    PutShape(*_allShapeContainers[i], {*info, stored.isAdvanceShape, quarterTurns}, kWholeTray);
  }
}

// An empty slot still gets an entry, left at its defaults, so that the index of an entry stays the
// index of its slot when RestoreShapes reads the list.
std::vector<ShapeInfo> BlockShapesController::GetCurrentShapesInfo() const {
  std::vector<ShapeInfo> shapes;
  for (const auto& slot : _allShapeContainers) {
    ShapeInfo& shape = shapes.emplace_back();
    if (!slot->blockShape) continue;
    const DealtShape& dealt = slot->blockShape->Dealt();
    shape = {dealt.isAdvanceShape, dealt.info.blockShape.name, 90.0f * dealt.quarterTurns};
  }
  return shapes;
}

// Overwrites the slot's reference without looking at the old one, so it expects an empty slot.
void BlockShapesController::PutShape(ShapeContainer& slot, DealtShape dealt, Entrance entrance) {
  Object& object = slot.Child(dealt.info.blockShape.name, Place::Center({entrance.fromX, 0}));
  object.SetScale(GamePlay::Instance()->ShapeInactiveSize());
  // The name has to be read before this line, which moves `dealt` into the new component.
  slot.blockShape = object.Add<BlockShape>(std::move(dealt));
  slot.blockShape->SlideToSlot(entrance.seconds, entrance.delay);
  // On a wide screen it starts in plain view.
  for (const auto& image : object.GetAllInChildren<Image>()) {
    image->SetAlpha(0);
    TweenFade(image, 1, entrance.seconds).Delay(entrance.delay);
  }
}

void BlockShapesController::FillShapeInContainer(ShapeContainer& slot, Entrance entrance) {
  if (!slot.blockShape) PutShape(slot, GetBlockShape(), entrance);
}

void BlockShapesController::FillAllShapeContainers() {
  for (const auto& slot : _allShapeContainers) FillShapeInContainer(*slot);
}

// Works only because a slot's reference tests false once its shape is destroyed. Otherwise the
// fill would take the slots for full and deal nothing.
void BlockShapesController::FocusFill() {
  for (const auto& slot : _allShapeContainers) slot->Reset();
  FillAllShapeContainers();
}

// Clearing the flag along with the bag makes the next PrepareShapeContainer build the pool again.
void BlockShapesController::ResetGame() {
  _bag = {};
  _hasInitialized = false;
  for (const auto& slot : _allShapeContainers) slot->Reset();
}

bool BlockShapesController::IsAllShapeContainerEmpty() const {
  return std::ranges::none_of(_allShapeContainers, [](const auto& slot) { return bool(slot->blockShape); });
}

bool BlockShapesController::IsAnyShapeHeld() const {
  return std::ranges::any_of(_allShapeContainers,
                             [](const auto& slot) { return slot->blockShape && slot->blockShape->IsHeld(); });
}

// --- After a placement ---

void BlockShapesController::GamePlayUI_OnShapePlacedEvent() {
  _deadEndTest.Stop();  // It would judge a tray that lacks its new shape.
  After(kRefillSeconds, [this] { UpdateShapeContainers(); });
  ++_totalShapesPlaced;
}

// Without AlwaysKeepFilled the gaps stay until the last shape is placed, and then the whole tray
// is dealt at once. The test is scheduled in either case, since a placement changes the board even
// when the tray gets nothing new.
void BlockShapesController::UpdateShapeContainers() {
  if (IsAllShapeContainerEmpty()) {
    FillAllShapeContainers();
  } else if (GamePlay::Instance()->AlwaysKeepFilled()) {
    ReorderShapeContainer();
  }
  ScheduleDeadEndTest();
}

// Moves the shapes left over the gaps, keeping their order, and deals one new shape into the last
// slot. From A, gap, C it makes A, C, gap, and then A, C, new.
void BlockShapesController::ReorderShapeContainer() {
  auto target = _allShapeContainers.begin();
  for (const auto& slot : _allShapeContainers) {
    if (!slot->blockShape) continue;
    // `target` advances once for each shape found, so it never gets ahead of `slot`. A shape that
    // has no gap before it meets itself here and stays.
    ShapeContainer& leftmost = **target++;
    if (leftmost.blockShape) continue;
    std::swap(leftmost.blockShape, slot->blockShape);
    leftmost.blockShape->SetParent(leftmost, true);
    leftmost.blockShape->SlideToSlot(kOneShape.seconds, kOneShape.delay);
    if (leftmost.blockShape->IsHeld()) leftmost.BringToFront();
  }
  FillLastShapeContainer();
}

// --- The end of a run ---

void BlockShapesController::ScheduleDeadEndTest() {
  _atDeadEnd = false;
  // Stopping the pending test leaves one at most, timed from the latest change.
  _deadEndTest.Stop();
  _deadEndTest = After(kSettleSeconds, [this] { CheckAllShapesCanbePlaced(); });
}

// Visits every shape instead of stopping at the first that fits, because each needs its shade
// updated. An empty tray gives false, just like one where nothing fits, so the test has to come
// after the refill.
bool BlockShapesController::CheckBlockShapeCanPlaced() {
  bool anyFits = false;
  for (const auto& slot : _allShapeContainers) {
    if (!slot->blockShape) continue;
    const bool fits = BlockShapePlacementChecker::CheckShapeCanbePlaced(*slot->blockShape);
    slot->blockShape->BlockGrayScale(fits);
    anyFits |= fits;
  }
  return anyFits;
}

void BlockShapesController::CheckAllShapesCanbePlaced() {
  // The flag is touched only when nothing fits. It keeps a second look at the same dead end from
  // starting a second routine, until ScheduleDeadEndTest clears it.
  if (CheckBlockShapeCanPlaced() || std::exchange(_atDeadEnd, true)) return;
  StartRoutine(OfferReviveOrEnd());
}

Routine BlockShapesController::OfferReviveOrEnd() {
  DataGameSave::SaveToLocal();  // For the best score.
  // The same placement may have reached a milestone, whose reward comes first.
  while (!Q4RPopups::Stacks.empty()) co_await NextFrame();
  // Set when the offer is made, not when it is taken. After a revive it is still set, so the next
  // dead end goes straight to the result. Giving up clears it for the next run.
  if (std::exchange(BoardGenerator::IS_REVIVED, true)) {
    ShowGameOver();
    co_return;
  }
  const auto revive = [] {
    LogRewardedAd(0, "reward_revive_infinity_block");
    GamePlay::Instance()->ClearBoardLinesForRescue();
  };
  const auto giveUp = [this] {
    if (!Enabled()) return;  // A closed offer counts on, even through a restart.
    ShowGameOver();
    BoardGenerator::IS_REVIVED = false;
  };
  PopupRevive::Show(Guard(revive), Guard(giveUp));
}

}  // namespace qm::Quarnel
