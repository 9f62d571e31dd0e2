#pragma once

#include <gtest/gtest.h>

#include "games/connect/rules/graph.h"

namespace qm::connect {

//   A  .  .  .  A       0  1  2  3  4
//   B  .  .  .  B       5  6  7  8  9
//   C  .  .  .  .      10 11 12 13 14
//   D  .  .  .  .      15 16 17 18 19
//   D  .  .  .  C      20 21 22 23 24
inline constexpr std::string_view kSmallLevel =
    "0|5,0&1&2&3&4|5&6&7&8&9|10&11&12&13&14&19&24|15&16&17&18&23&22&21&20";

// Links agree both ways and join neighbours; a chain begins at an end and passes through no other; a pair has
// one chain at most; and exactly the vertices of chains are held.
inline testing::AssertionResult ChainsAreSound(const Graph& graph) {
  for (VertexId id = 0; id < graph.size(); ++id) {
    const Graph::Vertex& vertex = graph[id];
    const bool hasHead = vertex.head != kNoVertex, hasNext = vertex.next != kNoVertex;
    const bool sound =
        vertex.reachable == (!hasHead && !hasNext) && (!hasHead || graph[vertex.head].next == id) &&
        (!hasNext || (graph[vertex.next].head == id && graph.areNeighbours(id, vertex.next))) &&
        (vertex.reachable || graph.getPathBegin(id) != kNoVertex) &&
        (!vertex.isEnd() || !hasHead || (!hasNext && graph.getPathBegin(id) == vertex.target)) &&
        (!vertex.isEnd() || !hasNext || graph[vertex.target].next == kNoVertex);
    if (!sound) return testing::AssertionFailure() << "at vertex " << id;
  }
  return testing::AssertionSuccess();
}

}  // namespace qm::connect
