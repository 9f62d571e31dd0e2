#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "games/connect/rules/graph.h"

namespace qm::connect {

// Finds paths that join given pairs of ends and cover a grid, for authoring. It draws one pair at a time,
// depth first and nearest step first, and drops a step as soon as the cells it leaves free cannot be covered.
// The order of the search decides which of several coverings is found, so it must not change. Nothing is
// allocated per step.
class Solver {
 public:
  // `targets` holds distinct vertices of `graph`, each end followed by its partner.
  Solver(const Graph& graph, std::vector<VertexId> targets);

  // The paths in the order they were drawn; nothing when there are none, or after `maxProbes` solvability
  // tests. A solver is good for one call.
  std::optional<std::vector<Graph::Path>> Solve(int64_t maxProbes = std::numeric_limits<int64_t>::max());

  // Whether the free cells may still be covered, were the path to `target` to step on to `probe`.
  bool isValid(VertexId probe = kNoVertex, VertexId target = kNoVertex);

 private:
  // kTaken also marks the cell that stands for everything outside the grid.
  enum class State : uint8_t { kTaken, kEmpty, kEnd };

  struct Cell {
    std::array<VertexId, 4> edge;
    VertexId target = kNoVertex;
    State state = State::kTaken;
    uint8_t freeNeighbours = 0;
    uint8_t pathChildReached = 0;  // One bit for each `edge` already tried as the step after this cell.
    uint64_t regionVisited = 0;    // The last region that held this cell or, for an end, touched it.
  };

  // What the region rule has found out about an end so far.
  struct EndTally {
    int unmatched = 0;  // Regions that touch it but not its partner.
    bool matched = false;
  };

  void take(VertexId id);
  void release(VertexId id);
  void setFree(VertexId id, bool free);
  static bool isDeadEnd(const Cell& cell);

  // The free end with the fewest first steps.
  VertexId selectTarget() const;
  // The next step worth trying from `current`, after the step to `last` has failed.
  VertexId getNextVertex(VertexId current, VertexId target, VertexId last);
  bool areRegionsValid(VertexId probe);
  // Marks the empty cells joined to `seed` as a new region and lists the free ends around it.
  void flood(VertexId seed);
  std::vector<Graph::Path> splitTrail() const;

  const Graph& _graph;
  std::vector<VertexId> _targets;
  std::vector<Cell> _cells;
  std::vector<EndTally> _tallies;
  std::vector<VertexId> _trail;     // The finished paths and the growing one, end to end.
  std::vector<size_t> _pathStarts;  // Where in the trail each of them begins.
  std::vector<VertexId> _floodStack;
  std::vector<VertexId> _regionEnds;
  uint64_t _region = 0;
  int _deadEnds = 0;  // Kept up to date as cells are taken, so that no probe has to look for them.
  int64_t _probes = 0;
};

}  // namespace qm::connect
