#pragma once

#include <map>
#include <optional>

#include "games/one_stroke/board/board_view.h"
#include "games/one_stroke/editor/editor_views.h"

namespace qm::one_stroke {

// The editor's screen. It loads one level of a chapter file, lets the designer draw it as a LevelDraft, and
// saves it back. A level that is in the file is locked until it is cleared.
class OneStrokeLevelGenerator : public Component {
 public:
  struct Widgets {
    Ref<Text> level;
    Ref<Text> toast;
    Ref<TextField> input1;
    Ref<TextField> input2;
    Ref<Object> initButtons;  // The three that set marks.
    Ref<Object> undoButton;
  };

  OneStrokeLevelGenerator(const BoardView& board, const Widgets& widgets);

  // The buttons. Loading reads chapter and level from the two fields, marking reads node indexes.
  void load();
  void clear();
  void save();
  void unDo();
  void setWormHole();
  void setTrigger();
  void setDirection();

  void gotoIndex(int nodeIndex);

  // The editor does not play levels: they are packed and tried in the game.
  void playLevel1() {}
  void playLevel2() {}
  void playLevel3() {}
  void playOneImage() {}

 private:
  // Unloads the level.
  void init();
  // Tells the designer what the chapter file holds, and refuses one that cannot be read.
  void loadChapter(int chapter, int level);
  // Shows a stored level, locked.
  void initAccordingNodes(const OneStrokeLevelData& level);
  bool isEditable() const { return _chapterData && !_isOriData; }
  // Reads both fields and empties them; what is no whole number reads as -1.
  std::pair<int, int> takeInputs();
  void reportMark(bool accepted);
  void show();
  void showToast(std::string message);
  void cancelToast() { _widgets.toast->SetText({}); }

  BoardView _board;
  Widgets _widgets;
  std::vector<Ref<OnstrokeGeneratorNodeController>> _nodeControllers;
  std::map<PairKey, Ref<OneStrokeGeneratorLines>> _nodeLines;
  std::optional<OneStrokeChapterData> _chapterData;
  int _levelIndex = 0;
  LevelDraft _draft;
  bool _isOriData = false;
};

}  // namespace qm::one_stroke
