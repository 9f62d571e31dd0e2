/*
 * Turns presses, moves and releases on cells into strokes on a PathDrawing, and has the board
 * redraw from it afterwards. reloadData must have started a level first: before that, and after a
 * win, isInPlay turns away strokes, hints and resets. A joined pair or a given hint leads to
 * checkComplete, which either ends the level or points out the cells still empty. During the
 * guide, _guidePath also limits where a stroke may begin, and it moves on once the path has been
 * drawn exactly.
 */
#include "games/connect/flow_game_controller.h"

#include "games/connect/flow_level_manager.h"
#include "shell/shell.h"

namespace qm::connect {
namespace {

constexpr float kShineSeconds = 3;
constexpr float kHandSpeed = 15;
constexpr float kHandRestSeconds = 0.5f;

bool SeveralFingers() {
  return std::ranges::count_if(Input::Touches(), [](const Touch& touch) { return !touch.Ended(); }) > 1;
}

}  // namespace

void FlowGameController::OnStart() {
  ChapterScreenManager::Current()->OnRestart(Guard([this] { onReset(); }));
}

void FlowGameController::Update() {
  if (Input::KeyPressed("N")) onReset();
}

void FlowGameController::reloadData(int chapter, int level) {
  const auto screen = ChapterScreenManager::Current();
  auto graph = FlowLevelManager::getLevel(chapter, level);
  // Nothing has been changed yet, so a refused level leaves the drawing, the hints and the guide
  // as they were.
  if (!graph) return screen->RefuseLevel(FlowLevelManager::PackName(chapter), level, "is missing");
  const bool guided = chapter == 0 && screen->AtTutorialLevel();
  screen->BtnHint()->SetActive(!guided);
  _hand->SetActive(guided);
  _hintPathCache.clear();
  _guidePath.clear();
  _won = false;
  initGraph(std::move(*graph));
  if (guided) showRealGuide();
}

void FlowGameController::initGraph(Graph level) {
  // The board is built first because the next line moves the level away, and jumpCost reads the
  // positions of the board's cells.
  _board->Build(level, *this);
  _drawing.emplace(std::move(level), [this](VertexId a, VertexId b) { return jumpCost(a, b); });
  _board->Show(*_drawing);
}

bool FlowGameController::isInputValid() const {
  // isInPlay has to come first, since it also tells whether _drawing holds a value to ask.
  return isInPlay() && _drawing->tip() != kNoVertex && !SeveralFingers();
}

// Distance on screen, across plus down, with each position cut to whole units before subtracting:
// cells at (0, 0) and (120, 80) are 200 apart.
int FlowGameController::jumpCost(VertexId a, VertexId b) const {
  const Vec2i apart =
      glm::abs(Vec2i(_board->Cell(a).WorldPosition()) - Vec2i(_board->Cell(b).WorldPosition()));
  return apart.x + apart.y;
}

void FlowGameController::onVertexDown(VertexId vertex, int finger) {
  if (!isInPlay() || SeveralFingers() || (isGuide() && vertex != _guidePath.front())) return;
  if (!_drawing->press(vertex)) return;
  // Stored only once the press is accepted, so a refused press by another finger cannot take over
  // the open stroke.
  _strokeFinger = finger;
  stopUnfillShine();
  bumpPair(_drawing->graph().getPathBegin(vertex));
  _board->Show(*_drawing);
}

void FlowGameController::onVertexEnter(VertexId vertex) {
  if (!isInputValid()) return;
  _drawing->enter(vertex, !isGuide());
  _board->Show(*_drawing);
}

void FlowGameController::onVertexUp(int finger) {
  if (!isInPlay() || finger != _strokeFinger || _drawing->tip() == kNoVertex) return;
  // Must be read before release, which clears the tip.
  const VertexId begin = _drawing->graph().getPathBegin(_drawing->tip());
  if (_drawing->release() == PathDrawing::Ending::kJoined) {
    Sounds::PlaySound(Sounds::Sfx_Connect_Complete);
    bumpPair(begin);
    checkComplete();
  }
  // A win in checkComplete has already emptied the guide, so a winning stroke is not judged.
  if (isGuide()) judgeGuidedStroke();
  _board->Show(*_drawing);
}

void FlowGameController::checkComplete() {
  const Graph& graph = _drawing->graph();
  if (_drawing->isComplete()) {
    _won = true;
    onSkipGuide();
    _hand->OnCompleteTutorial();
    ChapterScreenManager::Current()->OnLevelSolved();
  } else if (_drawing->isAllColorFilled()) {
    // Once for all the cells: a copy for each would only be louder.
    Sounds::PlaySound(Sounds::Sfx_Connect_Empty);
    for (VertexId id = 0; id < graph.size(); ++id) {
      if (graph[id].reachable) _board->Cell(id).shine();
    }
    // A timer left from an earlier shine would cut this one short.
    _shineTimeout.Stop();
    _shineTimeout = After(kShineSeconds, [this] { stopUnfillShine(); });
  }
}

void FlowGameController::stopUnfillShine() {
  for (const auto& cell : _board->Cells()) cell->stopShine();
}

void FlowGameController::bumpPair(VertexId end) {
  _board->Cell(end).bounce()->Bump();
  _board->Cell(_drawing->graph()[end].target).bounce()->Bump();
}

void FlowGameController::onHint() {
  // No ad is offered for a hint that could not follow it.
  const bool canGive = isInPlay() && _drawing->getHintPath();
  // canGive holds only for the moment of asking; drawHint looks for a path again when this runs,
  // and nothing is reported as given if it finds none.
  const auto give = [this](bool isAds) {
    if (!drawHint()) return;
    ChapterScreenManager::Current()->HintGiven(isAds);
    checkComplete();
  };
  ChapterScreenManager::Current()->RequestHint(canGive, Guard(give));
}

bool FlowGameController::drawHint() {
  // Ending an open stroke may join its pair, which then needs no hint, and may even win the level.
  onVertexUp(_strokeFinger);
  const auto path = isInPlay() ? _drawing->getHintPath() : std::nullopt;
  if (!path) return false;
  stopUnfillShine();
  _hintPathCache.push_back(*path);
  _drawing->doPathHint(*path);
  bumpPair(path->front());
  _board->Show(*_drawing);
  return true;
}

void FlowGameController::onReset() {
  if (!isInPlay()) return;
  onSkipGuide();
  for (const auto& cell : _board->Cells()) cell->reset();
  _drawing->reset();
  // The drawing's reset also erased the hints and their locks, so they are drawn again from the
  // cache.
  for (const Graph::Path& path : _hintPathCache) _drawing->doPathHint(path);
  if (!_hintPathCache.empty()) Sounds::PlaySound(Sounds::Sfx_Connect_Complete);
  _board->Show(*_drawing);
}

void FlowGameController::onSkipGuide() {
  _guidePath.clear();
  _board->Trace({});
}

void FlowGameController::showRealGuide() {
  // With every path drawn this is empty, which removes the trace and ends the guide.
  _guidePath = _drawing->getHintPath().value_or(Graph::Path());
  _board->Trace(_guidePath);
  if (!isGuide()) return;
  std::vector<Vec2> points;
  for (const VertexId id : _guidePath) points.push_back(_board->Cell(id).WorldPosition());
  IEHandMove.Stop();
  IEHandMove = _hand->StartRoutine(moveHand(std::move(points)));
}

// The points are taken by value because the routine outlives the call that made them.
Routine FlowGameController::moveHand(std::vector<Vec2> points) {
  _hand->SetWorldPosition(points.front());
  co_await _hand->DoMove(1, points, kHandSpeed);
  co_await Seconds(kHandRestSeconds);
  // It waits at the first end, since the guide takes a press nowhere else.
  co_await _hand->DoMove(0, std::vector(1, points.front()), 2 * kHandSpeed);
}

void FlowGameController::judgeGuidedStroke() {
  // The whole chain must match: a path left short, or joined by another way, is erased and tried
  // again.
  if (_drawing->graph().getChain(_guidePath.front()) == _guidePath) {
    showRealGuide();
  } else {
    stopUnfillShine();
    _drawing->clearTargetPath(_guidePath.front());
  }
}

}  // namespace qm::connect
