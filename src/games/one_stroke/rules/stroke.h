#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "games/one_stroke/rules/level_data.h"

namespace qm::one_stroke {

// Two nodes, whichever way round they are named: the smaller index first.
using PairKey = std::pair<int, int>;
inline PairKey KeyOf(int a, int b) { return std::minmax(a, b); }

// The lines between two nodes, and how many of them are still to be drawn.
struct NodePair {
  int nodeIndex1 = 0;  // The tail of a one-way pair.
  int nodeIndex2 = 0;  // Its head.
  int lineCount = 0;
  int linesLeft = 0;
  bool twoWay = true;
  bool isPurple = false;  // One-way with a trigger at an end, so its arrow can turn.

  // Only the last line of a one-way pair is bound to the arrow.
  bool canGoToIndex(int index) const {
    return linesLeft > 1 || (linesLeft == 1 && (twoWay || index == nodeIndex2));
  }
  void decreaseLine() { --linesLeft; }
  void increaseLine() { ++linesLeft; }
  void changeDirection() { std::swap(nodeIndex1, nodeIndex2); }

  bool operator==(const NodePair&) const = default;
};

using NodePairs = std::map<PairKey, NodePair>;
NodePairs PairsOf(const Figure& figure);

// A stroke being drawn over a figure: which moves are legal, and what making or undoing one changes. It works
// on its own copy of the figure, since triggers rewrite the one-way lines.
class Stroke {
 public:
  explicit Stroke(const Figure& figure);

  const Figure& nodes() const { return _nodes; }
  const NodePairs& pairs() const { return _pairs; }
  // In the form of OneStrokeLevelData::steps.
  const std::vector<int>& steps() const { return _steps; }
  // The node the stroke stands on, or kNoNode before it has started.
  int tip() const { return _steps.empty() ? kNoNode : _steps.back(); }
  bool isSolved() const { return std::ssize(_steps) == _lineCount + 1; }

  bool canGoToIndex(int nodeIndex) const;
  // The move must be legal.
  void gotoNode(int nodeIndex);
  void undo();

  // The node to touch in order to make the next move of `solution`, which the stroke has followed so far.
  int nextTouch(const std::vector<int>& solution) const;

 private:
  void fireTrigger(int nodeIndex);

  Figure _nodes;
  NodePairs _pairs;
  std::vector<int> _steps;
  int _lineCount = 0;
};

// Whether the level's own steps are a legal stroke that draws every line.
bool SolutionHolds(const OneStrokeLevelData& level);

}  // namespace qm::one_stroke
