/*
 * Edits, counts and reverses the lines at a node. A one-way line is stored only at its tail, so
 * finding those that arrive means searching the whole figure, as getConnectedNodeCount and
 * changeOneWayDirection do.
 */
#include "games/one_stroke/rules/node.h"

#include <algorithm>

namespace qm::one_stroke {
namespace {

bool Holds(const std::vector<int>& list, int index) { return std::ranges::find(list, index) != list.end(); }

}  // namespace

bool OneStrokeNode::canGoToIndex(int index) const {
  return index != wormHoleIndex && (Holds(nextIndexsTwoWay, index) || Holds(nextIndexsOneWay, index));
}

void OneStrokeNode::deleteOneConnectIndex(int index) {
  // Takes out a single line, and nothing when neither list holds the index.
  auto& list = Holds(nextIndexsTwoWay, index) ? nextIndexsTwoWay : nextIndexsOneWay;
  if (const auto entry = std::ranges::find(list, index); entry != list.end()) list.erase(entry);
}

int OneStrokeNode::toIndexOneWayLineCount(int index) const {
  return index == wormHoleIndex ? 0 : static_cast<int>(std::ranges::count(nextIndexsOneWay, index));
}

int OneStrokeNode::getConnectedNodeCount(const Figure& nodes) const {
  int count = static_cast<int>(nextIndexsTwoWay.size() + nextIndexsOneWay.size());
  for (const auto& [index, node] : nodes) count += node.toIndexOneWayLineCount(nodeIndex);
  return count;
}

std::vector<int> OneStrokeNode::changeOneWayDirection(Figure& nodes) {
  std::vector<int> otherEnds;
  // Each pass removes all lines to one node, so the loop ends and no node is returned twice.
  while (!nextIndexsOneWay.empty()) {
    otherEnds.push_back(nextIndexsOneWay.back());
    reverseLinesTo(nodes.at(otherEnds.back()));
  }
  for (auto& [index, node] : nodes) {
    if (Holds(otherEnds, index) || !Holds(node.nextIndexsOneWay, nodeIndex)) continue;
    otherEnds.push_back(index);
    node.reverseLinesTo(*this);
  }
  return otherEnds;
}

void OneStrokeNode::reverseLinesTo(OneStrokeNode& other) {
  const size_t lines = std::erase(nextIndexsOneWay, other.nodeIndex);
  other.nextIndexsOneWay.insert(other.nextIndexsOneWay.end(), lines, nodeIndex);
}

Figure copyNodes(const Figure& oriNodes) {
  Figure nodes;
  for (const auto& [key, node] : oriNodes) nodes.emplace(node.nodeIndex, node.copy());
  return nodes;
}

}  // namespace qm::one_stroke
