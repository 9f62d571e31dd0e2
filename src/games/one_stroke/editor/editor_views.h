#pragma once

#include "games/one_stroke/board/node_view.h"
#include "games/one_stroke/board/pair_view.h"
#include "games/one_stroke/rules/level_draft.h"

namespace qm::one_stroke {

// One of the editor's 81 numbered points.
class OnstrokeGeneratorNodeController : public NodeView {
 public:
  OnstrokeGeneratorNodeController(const OneStrokeAreaUtils& area, int nodeIndex);

  void Show(const LevelDraft& draft);

  void setNodeType(LevelDraft::NodeType nodeType);
  void setAsStartNode();
  void setAsSelectedNode() { paint(true); }
  void setAsUnselectedNode();

  void OnPointerDown(const PointerEvent& /*event*/) override { Pressed(nodeIndex()); }

  Event<int> Pressed;

 private:
  void initNode(int nodeIndex);
  void paint(bool isSelected);

  Ref<Text> _index;
  LevelDraft::NodeType _nodeType = LevelDraft::NodeType::NODE_TYPE_NORMAL;
  bool _isStartNode = false;
};

// A pair in the editor: the lines drawn so far, or a grey guide for a one-way pair that has none yet.
class OneStrokeGeneratorLines : public PairView {
 public:
  OneStrokeGeneratorLines(const OneStrokeAreaUtils& area, const NodePair& pair);

  void Show(const NodePair& pair);

  int getLineCount() const { return _lineCount; }
  void addLine();
  void deleteLine();
  void enableArrow(const NodePair& pair);
  void disableArrow() { hideArrow(); }

 private:
  void resetLines();

  int _lineCount = 0;
};

}  // namespace qm::one_stroke
