// The hint and the guided first level, which both walk the player along a path of the solver.
#include "games/escape/game_controller.h"
#include "games/escape/rules/solver.h"
#include "shell/shell.h"

namespace qm::escape {
namespace {

constexpr float kArrowSeconds = 1;
constexpr float kHandSeconds = 0.8f;
constexpr float kHandRestSeconds = 0.5f;

}  // namespace

void UmGameController::onTip() {
  // Once a hint has been asked for, the button is done with for this attempt, and counts no more clicks.
  if (_isHint) return;
  const auto give = [this](bool isAds) {
    if (_isHint || !_acceptDrag) return;
    _isHint = true;
    onTipCaculate(false, isAds);
  };
  ChapterScreenManager::Current()->RequestHint(_acceptDrag, Guard(give));
}

void UmGameController::onTipCaculate(bool isGuide, bool isAds) {
  if (!isGuide) StartRoutine(ShowLoadingHint(LOADING_DELAY));
  _search.Stop();
  _search = StartRoutine(sovle(isGuide, isAds));
}

// The player may go on moving blocks meanwhile. An answer counts only for the board as it stands, with no
// block in the hand, and is paid for only then.
Routine UmGameController::sovle(bool isGuide, bool isAds) {
  Board searched = _level;
  UmSolver solver(searched);
  do {
    co_await NextFrame();
    if (!_level.Equals(searched)) {
      searched = _level;
      solver = UmSolver(searched);
    }
  } while (!solver.advance() || _drag);

  _tipResult = solver.path();
  if (_tipResult.empty()) {
    _isGuide = false;
    Q4RToast::Show("Hint unavailable");
    // The button does nothing more in this attempt, so it must not look as if it would.
    if (!isGuide) ChapterScreenManager::Current()->BtnHint()->SetCanClickUIEffect(false);
  } else if (isGuide) {
    showGuide();
  } else {
    ChapterScreenManager::Current()->HintGiven(isAds);
    _inTipStatus = true;
    showTip();
  }
}

// False once the exit row is clear.
bool UmGameController::AimAtNextStep() {
  const auto here =
      std::ranges::find_if(_tipResult, [this](const Board& step) { return step.Equals(_level); });
  _nextStep.reset();
  _currentTipBlock.reset();
  if (_tipResult.end() - here < 2) return false;
  _nextStep = here[1];
  _currentTipBlock = MovedBlock(*here, *_nextStep).ID;
  return true;
}

std::optional<Block> UmGameController::HintedMove() const {
  return _nextStep ? _nextStep->getBlockById(*_currentTipBlock) : std::nullopt;
}

void UmGameController::showTip() {
  RemoveTipUIItem();
  _inTipStatus = AimAtNextStep();
  if (_inTipStatus) createTipUIItem(*HintedMove());
  Spotlight(_currentTipBlock);
}

void UmGameController::createTipUIItem(const Block& block) {
  Object& ghost = _view.gameplayTransform->Child("tip_block");
  UmBlockUI::BuildGhost(ghost, block);
  PlaceOnBoard(ghost, block.first).SetSiblingIndex(0);
  _nextStepTipBlockUI = ghost;

  UmBlockUI& view = ViewOf(block.ID);
  view.BringToFront();
  const auto [start, end] = view.getArrowLocalPath(ghost);
  _arrow = view.Child("tip_arrow").Add<UmArrowTip>();
  _arrow->SetLocalPosition(start);
  _arrow->OnMove(start, end, kArrowSeconds);
}

void UmGameController::RemoveTipUIItem() {
  if (_nextStepTipBlockUI) _nextStepTipBlockUI->Destroy();
  if (_arrow) _arrow->Destroy();
}

void UmGameController::showGuide() {
  const bool moreSteps = AimAtNextStep();
  if (!moreSteps) _currentTipBlock = _level.target().ID;
  Spotlight(_currentTipBlock);

  const Object& board = *_view.gameplayTransform;
  const Vec2 from = board.ToWorld(CentreOf(*_level.getBlockById(*_currentTipBlock)));
  const Vec2 to = moreSteps ? board.ToWorld(CentreOf(*HintedMove())) : _view.hole->WorldPosition();
  // At the exit the hand comes from the left, or it would hang off the screen.
  _view.Hand->SetScale({moreSteps ? 1 : -1, 1});
  _pointing.Stop();
  _pointing = StartRoutine(Point(from, to));
}

// Again and again, for a player who looked away.
Routine UmGameController::Point(Vec2 from, Vec2 to) {
  for (;;) {
    _view.Hand->OnMove(from, to, kHandSeconds);
    co_await Seconds(kHandSeconds + kHandRestSeconds);
  }
}

void UmGameController::Spotlight(std::optional<int> blockId) {
  for (const auto& view : _resetBlock) view->Dim(blockId && view->blockId != blockId);
}

Routine UmGameController::AnimLoadingText(float delay) {
  for (size_t dots = 1;; dots = dots % 3 + 1) {
    _view.txtLoadingHint->SetText("Loading Hint" + std::string(dots, '.'));
    co_await Seconds(delay);
  }
}

Routine UmGameController::ShowLoadingHint(float delay) {
  const Task text = StartRoutine(AnimLoadingText(delay));
  _view.loadingHintRoot->SetActive(true);
  co_await Seconds(delay);
  _view.loadingHintRoot->SetActive(false);
  text.Stop();
}

}  // namespace qm::escape
