#pragma once

#include "games/one_stroke/board/area_utils.h"
#include "games/one_stroke/rules/stroke.h"

namespace qm::one_stroke {

// What lies between two nodes on screen: parallel lines, a band beneath them, and an arrow.
class PairView : public Component {
 public:
  static constexpr bool kDrawsWatchedState = true;

  // "3-12" for nodes 12 and 3.
  static std::string getNodeLinesString(int nodeIndex1, int nodeIndex2);

  int shownLineCount() const { return static_cast<int>(_lines.size()); }
  Color lineColor() const { return _lineColor; }
  const Image& arrow() const { return *_arrow; }

 protected:
  PairView(const OneStrokeAreaUtils& area, const NodePair& pair);

  void createLines(int lineCount, Color color, float width);
  void setBand(Color color, float width);
  void hideArrow() { _arrow->SetActive(false); }
  // Shows the arrow of a one-way pair. One that already shows swings round when the pair has turned.
  void setArrow(const NodePair& pair, Color color);

  void Draw(Painter& painter) override;

 private:
  OneStrokeAreaUtils _area;
  PairKey _key;
  std::vector<std::array<Vec2, 2>> _lines;
  Color _lineColor;
  float _lineWidth = 0;
  Color _bandColor = Color::White(0);
  float _bandWidth = 0;
  Ref<Image> _arrow;
  int _arrowHead = kNoNode;
  Tween _swing;
};

// A pair in play. It shows the lines that are still to be drawn, and one green line when there are none.
class OneStrokeNodeLines : public PairView {
 public:
  OneStrokeNodeLines(const OneStrokeAreaUtils& area, const NodePair& pair) : PairView(area, pair) {
    Show(pair);
  }

  void Show(const NodePair& pair);

 private:
  void setLines(const NodePair& pair);
  void setOneDirectionLines(const NodePair& pair);
};

}  // namespace qm::one_stroke
