#pragma once

#include <optional>

#include "foundation/core/singleton.h"
#include "foundation/widgets/hand_tutorial.h"
#include "games/connect/flow_board.h"

namespace qm::connect {

// Plays one level: feeds the cells' pointer events to a PathDrawing, has the board show it, and runs the
// hints, the reset, the guided first level and the win.
class FlowGameController : public Singleton<FlowGameController> {
 public:
  FlowGameController(Ref<FlowBoard> board, Ref<HandTutorial> hand) : _board(board), _hand(hand) {}

  void reloadData(int chapter, int level);
  // Erases the player's paths; the hints bought in this level stay.
  void onReset();
  void onHint();
  void onSkipGuide();

  void onVertexDown(VertexId vertex, int finger);
  void onVertexEnter(VertexId vertex);
  void onVertexUp(int finger);

  // Empty until a level has started.
  const std::optional<PathDrawing>& drawing() const { return _drawing; }
  const FlowBoard& board() const { return *_board; }

 protected:
  void OnStart() override;
  void Update() override;

 private:
  bool isInPlay() const { return _drawing && !_won; }
  bool isGuide() const { return !_guidePath.empty(); }
  // A stroke is open, and no second finger confuses it.
  bool isInputValid() const;
  void initGraph(Graph level);
  int jumpCost(VertexId a, VertexId b) const;
  // False when there is no path left to draw.
  bool drawHint();
  void checkComplete();
  void stopUnfillShine();
  void bumpPair(VertexId end);
  void showRealGuide();
  Routine moveHand(std::vector<Vec2> points);
  void judgeGuidedStroke();

  Ref<FlowBoard> _board;
  Ref<HandTutorial> _hand;
  std::optional<PathDrawing> _drawing;
  std::vector<Graph::Path> _hintPathCache;
  // The path that the hand shows; empty outside the guide.
  Graph::Path _guidePath;
  int _strokeFinger = 0;
  bool _won = false;
  Task IEHandMove;
  Task _shineTimeout;
};

}  // namespace qm::connect
