/*
 * Plays a stroke over its own copy of a figure. Moves are checked and counted on the pairs, while
 * the copied nodes supply wormhole exits and trigger turns. canGoToIndex has to approve a node
 * before gotoNode takes it, undo reverses the last move, and SolutionHolds plays a stored solution
 * through the same calls.
 */
#include "games/one_stroke/rules/stroke.h"

namespace qm::one_stroke {

NodePairs PairsOf(const Figure& figure) {
  NodePairs pairs;
  const auto add = [&](const OneStrokeNode& node, const std::vector<int>& others, bool twoWay) {
    for (const int other : others) {
      // Three lines from 2 to 5 are three entries; the first makes a pair with a count of 3, and
      // try_emplace ignores the others.
      const int count = static_cast<int>(std::ranges::count(others, other));
      const bool atTrigger = node.triggerToChangeDirection || figure.at(other).triggerToChangeDirection;
      pairs.try_emplace(KeyOf(node.nodeIndex, other),
                        NodePair{node.nodeIndex, other, count, count, twoWay, !twoWay && atTrigger});
    }
  };
  for (const auto& [index, node] : figure) {
    add(node, node.nextIndexsTwoWay, true);
    add(node, node.nextIndexsOneWay, false);
  }
  return pairs;
}

Stroke::Stroke(const Figure& figure) : _nodes(copyNodes(figure)), _pairs(PairsOf(_nodes)) {
  for (const auto& [key, pair] : _pairs) _lineCount += pair.lineCount;
}

bool Stroke::canGoToIndex(int nodeIndex) const {
  if (_steps.empty()) return _nodes.contains(nodeIndex);
  const auto pair = _pairs.find(KeyOf(tip(), nodeIndex));
  return pair != _pairs.end() && pair->second.canGoToIndex(nodeIndex);
}

void Stroke::gotoNode(int nodeIndex) {
  if (_steps.empty()) {
    // Starting on a node is not entering it: a wormhole or a trigger does nothing yet.
    _steps.push_back(nodeIndex);
    return;
  }
  _pairs.at(KeyOf(tip(), nodeIndex)).decreaseLine();
  _steps.push_back(_nodes.at(nodeIndex).exitIndex());
  fireTrigger(nodeIndex);
}

void Stroke::undo() {
  if (_steps.empty()) return;
  // If 5 and 9 are partners, entering 5 stored 9; the exit of 9 is 5 again, which names the pair
  // that gets its line back.
  const int entered = _nodes.at(tip()).exitIndex();
  _steps.pop_back();
  if (_steps.empty()) return;
  _pairs.at(KeyOf(tip(), entered)).increaseLine();
  fireTrigger(entered);
}

int Stroke::nextTouch(const std::vector<int>& solution) const {
  const int step = solution.at(_steps.size());
  // A solution stores where the stroke stands, but a move names the node touched, so a step of 9
  // means touching its partner 5. The start is touched directly.
  return _steps.empty() ? step : _nodes.at(step).exitIndex();
}

void Stroke::fireTrigger(int nodeIndex) {
  OneStrokeNode& node = _nodes.at(nodeIndex);
  if (!node.triggerToChangeDirection) return;
  // Drawn lines stay in _nodes, so used-up pairs turn too, and firing again on undo turns them
  // back.
  for (const int other : node.changeOneWayDirection(_nodes))
    _pairs.at(KeyOf(other, nodeIndex)).changeDirection();
}

bool SolutionHolds(const OneStrokeLevelData& level) {
  Stroke stroke(level.nodes);
  for (const int step : level.steps) {
    // The contains test comes first because nextTouch looks the step up with at, which throws for
    // an unknown node.
    if (!level.nodes.contains(step) || !stroke.canGoToIndex(stroke.nextTouch(level.steps))) return false;
    stroke.gotoNode(stroke.nextTouch(level.steps));
  }
  return stroke.isSolved();
}

}  // namespace qm::one_stroke
