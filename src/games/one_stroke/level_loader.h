#pragma once

#include <map>
#include <optional>

#include "foundation/core/singleton.h"
#include "foundation/widgets/button_custom.h"
#include "games/one_stroke/board/board_view.h"
#include "games/one_stroke/board/finger_line.h"
#include "games/one_stroke/board/node_controller.h"
#include "games/one_stroke/board/pair_view.h"
#include "games/one_stroke/tutorial_manager.h"

namespace qm::one_stroke {

// Plays one level: builds its board, turns touched nodes into moves of the stroke, and runs undo, the hint
// mode, restarts and the tutorial. The views only ever show what the stroke says.
class OneStrokeLevelLoader : public Singleton<OneStrokeLevelLoader> {
 public:
  OneStrokeLevelLoader(const BoardView& board, Ref<ButtonCustom> undoButton, Ref<HandTutorial> hand);

  // A level that is missing, faulty or not drawn by its own solution is logged, and the menu comes back.
  void init(int section, int sectionLevel);

  bool canGoToIndex(int nodeIndex) const;
  // Ignores a move that is not allowed.
  void gotoNode(int nodeIndex);
  void undo();
  void hint();
  // Starts the level again, and leads the player along the whole solution.
  void OnStartHint(bool isAds);
  // Starts the level again, for one of its restarts or else for an ad.
  void refresh();
  void toHome();

  // Empty while the board is.
  const std::optional<Stroke>& stroke() const { return _stroke; }
  bool hintMode() const { return _hintMode; }
  Ref<OneStrokeNodeController> getCurrentFingerNodeController() const;

  Event<const Stroke&> LevelStarted;

 protected:
  void OnStart() override;

 private:
  bool isInPlay() const { return _stroke && !_stroke->isSolved(); }
  // In hint mode and in the tutorial, only the solution's next move is taken.
  bool isGuided() const { return _hintMode || _tutorial.IsTutorial(); }
  void buildBoard();
  void showStroke();
  // Names the node that the hint mode or the tutorial asks for next.
  void hintNext();
  bool checkSuccess();
  void restartSavedLevel();

  BoardView _board;
  Ref<ButtonCustom> _undoButton;
  Ref<OneStrokeFingerLineController> _fingerLine;
  Ref<OneStrokeTouchManager> _touchManager;
  OneStrokeTutorialManager _tutorial;
  std::map<PairKey, Ref<OneStrokeNodeLines>> _nodeLines;
  std::map<int, Ref<OneStrokeNodeController>> _nodeControllers;
  std::optional<Stroke> _stroke;
  std::vector<int> _successSteps;
  bool _hintMode = false;
  int _nextNode = kNoNode;
};

}  // namespace qm::one_stroke
