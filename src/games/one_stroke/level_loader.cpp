/*
 * Runs a level in play. init clears the board, loads and checks the level, then builds a view for
 * each pair and node. A finger that enters a node reaches gotoNode, which advances the stroke,
 * works out the next guided node, redraws and checks for success. The tutorial and the hint both
 * follow the stored solution, and a hint or restart goes through init again. hintNext must run
 * before showStroke, which reads the _nextNode it sets.
 */
#include "games/one_stroke/level_loader.h"

#include "games/one_stroke/board/art.h"
#include "games/one_stroke/one_stroke_level_manager.h"
#include "shell/shell.h"

namespace qm::one_stroke {
namespace {

constexpr Color kNextNodeColor = Color::Rgb(0xffe27a);

// Why the level cannot be started, when it cannot.
std::optional<std::string> FaultOf(const std::optional<OneStrokeLevelData>& level) {
  // The order matters: a missing level cannot be dereferenced, and the solution is tried only on a
  // level whose own data has no fault.
  if (!level) return "is missing";
  if (auto fault = level->Fault()) return fault;
  if (!SolutionHolds(*level)) return "is not drawn by its own solution";
  return std::nullopt;
}

}  // namespace

// The touch manager is given _fingerLine, so the class must declare _fingerLine before
// _touchManager: members are initialised in the order of their declaration.
OneStrokeLevelLoader::OneStrokeLevelLoader(const BoardView& board, Ref<ButtonCustom> undoButton,
                                           Ref<HandTutorial> hand)
    : _board(board),
      _undoButton(undoButton),
      _fingerLine(board.fingerPanel->Add<OneStrokeFingerLineController>()),
      _touchManager(board.root->Add<OneStrokeTouchManager>(_fingerLine)),
      _tutorial(hand) {}

void OneStrokeLevelLoader::OnStart() {
  ChapterScreenManager::Current()->OnRestart(Guard([this] { refresh(); }));
}

void OneStrokeLevelLoader::init(int section, int sectionLevel) {
  const auto screen = ChapterScreenManager::Current();
  _tutorial.Init(section == 0 && screen->AtTutorialLevel());
  screen->BtnHint()->SetActive(!_tutorial.IsTutorial());
  _undoButton->SetActive(!_tutorial.IsTutorial());
  _hintMode = false;
  _fingerLine->init();
  _board.Clear();
  _nodeLines.clear();
  _nodeControllers.clear();
  // Stays empty if the level is refused below, which is what OnStartHint tests after a restart.
  _stroke.reset();

  auto level = OneStrokeLevelManager::getLevel(section, sectionLevel);
  if (const auto fault = FaultOf(level)) {
    return screen->RefuseLevel(OneStrokeLevelManager::PackName(section), sectionLevel, *fault);
  }
  _stroke.emplace(level->nodes);
  _successSteps = std::move(level->steps);
  buildBoard();
  hintNext();
  showStroke();
  LevelStarted(*_stroke);
}

void OneStrokeLevelLoader::buildBoard() {
  for (const auto& [key, pair] : _stroke->pairs()) {
    _nodeLines[key] = _board.nodeLinesPanel->Child({}).Add<OneStrokeNodeLines>(_board.area, pair);
  }
  for (const auto& [index, node] : _stroke->nodes()) {
    auto& view = _board.nodesPanel->Child({}).Add<OneStrokeNodeController>(_board.area, node);
    view.Entered.Subscribe(*this, &OneStrokeLevelLoader::gotoNode);
    // With 81 grid points, node 0 passes 0 and node 40 about 0.49; the value rises with the index
    // and stays below 1.
    view.bounce().PopIn(static_cast<float>(index) / kGridPoints);
    _nodeControllers[index] = view;
  }
}

bool OneStrokeLevelLoader::canGoToIndex(int nodeIndex) const {
  if (!isInPlay()) return false;
  // The tutorial's choice comes first, then the hint's single next node; only free play asks the
  // stroke's own rules.
  if (_tutorial.IsTutorial()) return _tutorial.IsRightNode(nodeIndex);
  return _hintMode ? nodeIndex == _nextNode : _stroke->canGoToIndex(nodeIndex);
}

void OneStrokeLevelLoader::gotoNode(int nodeIndex) {
  if (!canGoToIndex(nodeIndex)) return;
  // Chosen before the stroke advances, while an empty list of steps still marks the first touch.
  Sounds::PlaySound(_stroke->steps().empty() ? Sounds::Sfx_Connect_Complete : Sounds::Sfx_One_Stroke_Connect);
  _stroke->gotoNode(nodeIndex);
  _nodeControllers.at(nodeIndex)->bounce().Bump();
  // A wormhole carries the stroke on from its twin, so the tip may be another node than the one
  // touched; then both bump.
  getCurrentFingerNodeController()->bounce().Bump();
  hintNext();
  showStroke();
  checkSuccess();
}

void OneStrokeLevelLoader::hintNext() {
  // Outside guided play this resets to kNoNode, so an old target neither pulses nor lets a touch
  // through.
  _nextNode = isInPlay() && isGuided() ? _stroke->nextTouch(_successSteps) : kNoNode;
  // at() throws on an unknown index, so a tutorial in play must have a next node here.
  if (_tutorial.IsTutorial() && isInPlay()) _tutorial.OnNextTutorial(*_nodeControllers.at(_nextNode));
}

void OneStrokeLevelLoader::undo() {
  // Guided play follows the stored solution step by step, so there is nothing to take back.
  if (!isInPlay() || isGuided()) return;
  _stroke->undo();
  showStroke();
}

void OneStrokeLevelLoader::showStroke() {
  const auto& steps = _stroke->steps();
  // While a hint runs the tip does not pulse, leaving the next node as the only one that does.
  const int tip = isInPlay() && !_hintMode ? _stroke->tip() : kNoNode;

  for (const auto& [key, view] : _nodeLines) view->Show(_stroke->pairs().at(key));
  for (const auto& [index, view] : _nodeControllers) {
    view->setAsStartNode(!steps.empty() && index == steps.front());
    if (index == _nextNode || index == tip) {
      // If a node is both the next one and the tip, the colour of the next one wins.
      view->playNodeAnim(index == _nextNode ? kNextNodeColor : art::greenColor);
    } else {
      view->stopNodeAnim();
    }
  }
  // This is null until the stroke has a tip.
  _touchManager->setOrigin(getCurrentFingerNodeController());
  _undoButton->SetCanClickUIEffect(!_hintMode);
}

bool OneStrokeLevelLoader::checkSuccess() {
  if (!_stroke->isSolved()) return false;
  _fingerLine->complete();
  if (_tutorial.IsTutorial()) _tutorial.OnCompleteTutorial();
  ChapterScreenManager::Current()->OnLevelSolved();
  return true;
}

void OneStrokeLevelLoader::hint() {
  // An ad offered while the hint is already showing would be watched for nothing.
  ChapterScreenManager::Current()->RequestHint(!_hintMode && isInPlay(),
                                               Guard([this](bool isAds) { OnStartHint(isAds); }));
}

void OneStrokeLevelLoader::OnStartHint(bool isAds) {
  // Tested again because play may have moved on between the request and this callback.
  if (_hintMode || !isInPlay()) return;
  restartSavedLevel();
  // The restart runs init, which leaves no stroke when it refuses the level. No hint is then
  // reported as given.
  if (!_stroke) return;
  // Must follow the restart, as init turns hint mode off. For the same reason the next node and
  // the board are worked out again below.
  _hintMode = true;
  hintNext();
  showStroke();
  ChapterScreenManager::Current()->HintGiven(isAds);
}

void OneStrokeLevelLoader::refresh() {
  if (!isInPlay()) return;
  const auto screen = ChapterScreenManager::Current();
  // A restart in stock is used at once and then counted; without one, the restart depends on a
  // rewarded ad.
  if (screen->RestartCount() > 0) {
    restartSavedLevel();
    screen->OnUseRestart();
  } else {
    OfferRewardedAd(*this, screen->SavedLevel(), "reward_one_stroke_restart", [this] {
      // The level may no longer be in play when the reward arrives.
      if (isInPlay()) restartSavedLevel();
    });
  }
}

void OneStrokeLevelLoader::restartSavedLevel() {
  const auto screen = ChapterScreenManager::Current();
  init(Q4RGameStatics::CurrentChapter, screen->SavedLevel());
  screen->RenewHint();
}

void OneStrokeLevelLoader::toHome() { Stage::Load(std::string(NameOf(SceneName::Home))); }

Ref<OneStrokeNodeController> OneStrokeLevelLoader::getCurrentFingerNodeController() const {
  return _stroke && _stroke->tip() != kNoNode ? _nodeControllers.at(_stroke->tip()) : nullptr;
}

}  // namespace qm::one_stroke
