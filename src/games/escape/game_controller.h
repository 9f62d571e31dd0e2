#pragma once

#include <optional>
#include <vector>

#include "foundation/foundation.h"
#include "games/escape/block_views.h"
#include "games/escape/rules/board.h"

namespace qm::escape {

// What the scene lays out for the controller.
struct BoardView {
  Ref<GridLayout> group;  // holds the cells
  ViewBuilder cellAnchorTemplate;
  Ref<Object> gameplayTransform;  // holds the blocks; lies exactly over the cells
  Ref<Object> hole;               // the exit, beside them; its child "left" marks where the board ends
  Ref<HandTutorial> Hand;
  Ref<Object> loadingHintRoot;
  Ref<Text> txtLoadingHint;
};

// Plays one level: builds its views, turns drags into moves, leads the player through a hint or the guided
// first level, and slides the target out. Positions are in the space of `gameplayTransform`.
class UmGameController : public Singleton<UmGameController> {
 public:
  static constexpr float LOADING_DELAY = 0.3f;

  explicit UmGameController(BoardView view) : _view(std::move(view)) {}

  // Builds a level over whatever was going on, a search for a hint included.
  void onReset(int section, int level);
  // Restarts the chapter's saved level.
  void OnResetButton();
  // The hint button. One hint leads all the way to the exit, and an attempt gets one.
  void onTip();
  // The guide is too short to be skipped.
  void onSkipGuide() {}

  // One block is dragged at a time, by one finger.
  void onDragBegin(UmBlockUI& view, const PointerEvent& event);
  void onDrag(UmBlockUI& view, const PointerEvent& event);
  void onDragEnd(UmBlockUI& view, const PointerEvent& event);
  bool IsDragging(const PointerEvent& event) const { return _drag && _drag->finger == event.finger; }

  const Board& Level() const { return _level; }
  bool AcceptsDrag() const { return _acceptDrag; }
  // The block that the hint or the guide wants moved, at the place where it wants it.
  std::optional<Block> HintedMove() const;
  Vec2 WorldPositionOf(Cell cell) const { return _view.gameplayTransform->ToWorld(Anchor(cell)); }

 protected:
  void OnStart() override;

 private:
  struct Drag {
    Ref<UmBlockUI> view;
    int finger = 0;
    Vec2 beginPointer{0};
    double timeDown = 0;
  };

  void initBoard(int section, int sectionLevel);
  void clearCache1();
  void clearCache2();
  void BuildCells();
  void BuildBlocks();
  Object& PlaceOnBoard(Object& view, Cell cell) const;
  Vec2 Anchor(Cell cell) const;
  Vec2 CentreOf(const Block& block) const { return (Anchor(block.first) + Anchor(block.last())) * 0.5f; }
  Block BlockOf(const UmBlockUI& view) const { return *_level.getBlockById(view.blockId); }
  UmBlockUI& ViewOf(int blockId) const { return *_resetBlock[blockId - 1]; }
  void FinishMove(UmBlockUI& view, Cell by);
  Routine moveTargetToHole(Ref<UmBlockUI> view);
  void win();

  // The hint and the guide.
  void onTipCaculate(bool isGuide, bool isAds);
  Routine sovle(bool isGuide, bool isAds);
  bool AimAtNextStep();
  bool ReachedNextStep() const { return _nextStep && _level.Equals(*_nextStep); }
  void showTip();
  void createTipUIItem(const Block& block);
  void RemoveTipUIItem();
  void showGuide();
  Routine Point(Vec2 from, Vec2 to);
  void Spotlight(std::optional<int> blockId);
  Routine AnimLoadingText(float delay);
  Routine ShowLoadingHint(float delay);

  BoardView _view;
  Board _level;
  float _cellLength = 0;
  std::vector<Ref<UmBlockUI>> _resetBlock;
  std::optional<Drag> _drag;
  bool _acceptDrag = false;

  bool _isGuide = false;
  bool _isHint = false;       // this attempt has had its hint
  bool _inTipStatus = false;  // the player is following it
  std::vector<Board> _tipResult;
  std::optional<Board> _nextStep;
  std::optional<int> _currentTipBlock;
  Ref<Object> _nextStepTipBlockUI;
  Ref<UmArrowTip> _arrow;
  Task _search;
  Task _pointing;
};

}  // namespace qm::escape
