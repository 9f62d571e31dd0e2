#pragma once

#include <map>
#include <set>
#include <vector>

#include "games/one_stroke/rules/stroke.h"

namespace qm::one_stroke {

// A level in the editor. The designer first marks wormholes, triggers and one-way pairs, then clicks one
// grid point after another; each click adds a line, so the clicks are both the figure and its solution.
class LevelDraft {
 public:
  enum class NodeType { NODE_TYPE_NORMAL, NODE_TYPE_WORMHOLE, NODE_TYPE_TRIGGER };

  LevelDraft() = default;
  // Shows a finished level, with its arrows as they are at its start. It cannot be drawn on.
  explicit LevelDraft(const OneStrokeLevelData& level);

  // Each sets a mark, dropping those that conflict with it, or takes it off when it is already set. They
  // refuse points off the grid, a pair of one point with itself, and any change once the stroke has begun.
  bool setWormHole(int first, int second);
  bool setTrigger(int index);
  bool setDirection(int tail, int head);

  // False for a click that cannot continue the stroke.
  bool gotoIndex(int index);
  void unDo();

  const std::vector<int>& steps() const { return _steps; }
  NodeType typeOf(int index) const;
  // Whether a line or the stroke touches the point.
  bool isSelected(int index) const;
  // Every pair that has lines or an arrow, with the arrow as the triggers have left it.
  NodePairs pairs() const;

  // Without stray nodes, and with the one-way lines pointing as they did when the stroke began.
  OneStrokeLevelData toLevel(int levelIndex) const;

 private:
  using Direction = std::pair<int, int>;  // Tail and head.

  bool canMark(int first, int second) const;
  bool isOneWay(int a, int b) const { return _directions.contains({a, b}) || _directions.contains({b, a}); }
  void dropWormHole(int index);
  int exitOf(int index) const;
  OneStrokeNode& createNode(int index);
  void fireTrigger(int index);

  std::map<int, int> _wormHoles;  // Each wormhole's partner.
  std::set<int> _triggers;
  std::set<Direction> _directions;
  std::set<Direction> _startDirections;
  Figure _nodes;
  std::vector<int> _steps;
};

}  // namespace qm::one_stroke
