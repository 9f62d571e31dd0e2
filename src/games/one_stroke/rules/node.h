#pragma once

#include <map>
#include <utility>
#include <vector>

namespace qm::one_stroke {

// Nodes stand on a square grid. A node's index is row * kGridSide + column, with row 0 at the bottom.
inline constexpr int kGridSide = 9;
inline constexpr int kGridPoints = kGridSide * kGridSide;
inline constexpr int kNoNode = -1;

constexpr bool IsOnGrid(int nodeIndex) { return nodeIndex >= 0 && nodeIndex < kGridPoints; }

struct OneStrokeNode;

// The nodes of a level, by index.
using Figure = std::map<int, OneStrokeNode>;

// One node of a figure and the lines at it, one list entry a line. A two-way line is listed at both of its
// ends, a one-way line only where it starts; a pair of nodes never has both kinds.
struct OneStrokeNode {
  int nodeIndex = 0;
  std::vector<int> nextIndexsTwoWay;
  std::vector<int> nextIndexsOneWay;
  // A stroke that enters a wormhole goes on from this partner.
  int wormHoleIndex = kNoNode;
  // A stroke that enters a trigger reverses every one-way line that touches it.
  bool triggerToChangeDirection = false;

  int getNodeIndex() const { return nodeIndex; }
  void setNodeIndex(int index) { nodeIndex = index; }
  const std::vector<int>& getNextIndexsTwoWay() const { return nextIndexsTwoWay; }
  void setNextIndexsTwoWay(std::vector<int> ends) { nextIndexsTwoWay = std::move(ends); }
  const std::vector<int>& getNextIndexsOneWay() const { return nextIndexsOneWay; }
  void setNextIndexsOneWay(std::vector<int> heads) { nextIndexsOneWay = std::move(heads); }
  int getWormHoleIndex() const { return wormHoleIndex; }
  void setWormHoleIndex(int partner) { wormHoleIndex = partner; }
  bool isTriggerToChangeDirection() const { return triggerToChangeDirection; }
  void setTriggerToChangeDirection(bool isTrigger) { triggerToChangeDirection = isTrigger; }

  OneStrokeNode copy() const { return *this; }

  bool isWormHole() const { return wormHoleIndex != kNoNode; }
  // Where a stroke stands after entering this node. For a stroke standing here, also the node it entered.
  int exitIndex() const { return isWormHole() ? wormHoleIndex : nodeIndex; }

  bool canGoToIndex(int index) const;
  void addTwoWayNode(int index) { nextIndexsTwoWay.push_back(index); }
  void addOneWayNode(int index) { nextIndexsOneWay.push_back(index); }
  void deleteOneConnectIndex(int index);
  int toIndexOneWayLineCount(int index) const;
  bool hasConnectedNode(const Figure& nodes) const { return getConnectedNodeCount(nodes) > 0; }
  // The number of line ends at this node.
  int getConnectedNodeCount(const Figure& nodes) const;

  // Reverses the one-way lines at this node of `nodes`, and returns the nodes at their other ends.
  std::vector<int> changeOneWayDirection(Figure& nodes);
  // Turns every one-way line from this node to `other` round.
  void reverseLinesTo(OneStrokeNode& other);

  bool operator==(const OneStrokeNode&) const = default;
};

// A figure to play on, in which each node is filed under its own index.
Figure copyNodes(const Figure& oriNodes);

}  // namespace qm::one_stroke
