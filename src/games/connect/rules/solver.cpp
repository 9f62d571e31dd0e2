/*
 * Searches depth first for paths that together take all the cells, on one trail that grows and
 * shrinks only at its tip; _pathStarts cuts it into paths. Solve asks getNextVertex for a step and
 * takes it, or on a failure releases the tip and hands it back as the step that failed. take and
 * release both go through setFree, which keeps the neighbour counts and _deadEnds current. isValid
 * judges a position by that count first, and only then by flooding the regions of empty cells.
 */
#include "games/connect/rules/solver.h"

#include <algorithm>

namespace qm::connect {

Solver::Solver(const Graph& graph, std::vector<VertexId> targets)
    : _graph(graph),
      _targets(std::move(targets)),
      _cells(graph.size() + 1),
      _tallies(graph.size()),
      _floodStack(graph.size()) {
  // One extra cell stands for the outside. Slots that the copy below does not reach keep pointing
  // to it, so the loops over `edge` need no border check. It stays kTaken, so its own neighbour
  // count is never judged.
  const VertexId outside = graph.size();
  for (Cell& cell : _cells) cell.edge.fill(outside);
  for (VertexId id = 0; id < graph.size(); ++id) std::ranges::copy(graph[id].edge, _cells[id].edge.begin());
  // i ^ 1 swaps 0 with 1 and 2 with 3. This must come before setFree, which tells an end from an
  // empty cell by its target.
  for (size_t i = 0; i < _targets.size(); ++i) _cells[_targets[i]].target = _targets[i ^ 1];
  for (VertexId id = 0; id < graph.size(); ++id) setFree(id, true);
  _trail.reserve(graph.size());
}

std::optional<std::vector<Graph::Path>> Solver::Solve(int64_t maxProbes) {
  if (_targets.empty() || !isValid()) return std::nullopt;
  const auto beginPath = [&](VertexId end) {
    _pathStarts.push_back(_trail.size());
    take(end);
  };
  beginPath(selectTarget());

  VertexId last = kNoVertex;
  // Checked once per step, so the tests made within one step can overrun the limit a little.
  while (_probes < maxProbes) {
    const VertexId current = _trail.back();
    const VertexId target = _cells[_trail[_pathStarts.back()]].target;
    if (current != target) {
      if (const VertexId next = getNextVertex(current, target, last); next != kNoVertex) {
        take(next);
        last = kNoVertex;
        continue;
      }
    } else if (_trail.size() - _pathStarts.back() > 2 && isValid()) {
      // Two ends that merely touch do not count as a path: it needs at least one cell between
      // them.
      if (const VertexId end = selectTarget(); end != kNoVertex) {
        beginPath(end);
        continue;
      }
      if (std::ssize(_trail) == _graph.size()) return splitTrail();
    }

    // The failed step is remembered, so that the cell before it goes on to its next choice.
    release(last = current);
    if (_trail.size() == _pathStarts.back()) {
      // This pair cannot be joined at all, so the one before it has to go another way.
      _pathStarts.pop_back();
      if (_pathStarts.empty()) break;
      // Removes the end that the previous path had arrived at. That path has at least three cells,
      // so the trail still has a tip.
      release(last = _trail.back());
    }
  }
  return std::nullopt;
}

void Solver::take(VertexId id) {
  _trail.push_back(id);
  setFree(id, false);
}

void Solver::release(VertexId id) {
  _trail.pop_back();
  _cells[id].pathChildReached = 0;
  setFree(id, true);
}

// Each call must really change the cell between free and taken, or the neighbours are counted
// twice. An empty cell that drops from 2 free neighbours to 1 adds one to _deadEnds.
void Solver::setFree(VertexId id, bool free) {
  Cell& cell = _cells[id];
  _deadEnds -= isDeadEnd(cell);
  cell.state = !free ? State::kTaken : cell.target == kNoVertex ? State::kEmpty : State::kEnd;
  _deadEnds += isDeadEnd(cell);
  for (const VertexId other : cell.edge) {
    Cell& neighbour = _cells[other];
    _deadEnds -= isDeadEnd(neighbour);
    neighbour.freeNeighbours += free ? 1 : -1;
    _deadEnds += isDeadEnd(neighbour);
  }
}

// A path needs two free neighbours to pass through a cell, and one to stop at an end.
bool Solver::isDeadEnd(const Cell& cell) {
  return (cell.state == State::kEmpty && cell.freeNeighbours < 2) ||
         (cell.state == State::kEnd && cell.freeNeighbours < 1);
}

VertexId Solver::selectTarget() const {
  VertexId best = kNoVertex;
  ptrdiff_t fewest = std::numeric_limits<ptrdiff_t>::max();
  for (const VertexId end : _targets) {
    const Cell& cell = _cells[end];
    if (cell.state == State::kTaken) continue;
    const auto steps = std::ranges::count_if(
        cell.edge, [&](VertexId id) { return _cells[id].state == State::kEmpty || id == cell.target; });
    // On a tie the end listed first wins, which keeps the search order fixed.
    if (steps < fewest) {
      best = end;
      fewest = steps;
    }
  }
  return best;
}

VertexId Solver::getNextVertex(VertexId current, VertexId target, VertexId last) {
  Cell& cell = _cells[current];
  // Steps are tried from near to far, so after a failure nothing nearer than the failed step is
  // considered.
  const int floor = last == kNoVertex ? -1 : _graph.getHCost(target, last);
  while (true) {
    int bestSlot = -1;
    int bestCost = std::numeric_limits<int>::max();
    for (int slot = 0; slot < std::ssize(cell.edge); ++slot) {
      const VertexId id = cell.edge[slot];
      const bool tried = id == last || (cell.pathChildReached >> slot & 1);
      if (tried || (_cells[id].state != State::kEmpty && id != target)) continue;
      if (const int cost = _graph.getHCost(target, id); cost < bestCost && cost >= floor) {
        bestSlot = slot;
        bestCost = cost;
      }
    }
    if (bestSlot < 0) return kNoVertex;
    // Marked before the test, so a rejected neighbour is not picked again and the loop ends after
    // four rounds at most. Slot 2 sets the bit of value 4.
    cell.pathChildReached |= 1 << bestSlot;
    const VertexId best = cell.edge[bestSlot];
    // The target skips the test, which would turn it into an empty cell on the way out; Solve
    // tests the board once the path is complete.
    if (best == target || isValid(best, target)) return best;
  }
}

bool Solver::isValid(VertexId probe, VertexId target) {
  ++_probes;
  if (probe == kNoVertex) return _deadEnds == 0 && areRegionsValid(probe);

  // The probe is the tip of its path, so for this test it stands in for the path's end.
  Cell& cell = _cells[probe];
  // The probe may count as a dead end while empty, yet be fine as an end: with one free neighbour
  // it fails the first rule and meets the second.
  const int otherDeadEnds = _deadEnds - isDeadEnd(cell);
  cell.state = State::kEnd;
  cell.target = target;
  const bool valid = otherDeadEnds == 0 && !isDeadEnd(cell) && areRegionsValid(probe);
  cell.state = State::kEmpty;
  cell.target = kNoVertex;
  return valid;
}

// Every region of empty cells needs an end beside it, and an end beside a region needs, there or elsewhere,
// a region that it shares with its partner.
bool Solver::areRegionsValid(VertexId probe) {
  // Region numbers only grow, so marks up to this one are from earlier calls and need no clearing.
  const uint64_t before = _region;
  const auto isUnflooded = [&](VertexId id) {
    return _cells[id].state == State::kEmpty && _cells[id].regionVisited <= before;
  };
  const auto isStranded = [&](VertexId end) {
    return _tallies[end].unmatched > 0 && std::ranges::none_of(_cells[end].edge, isUnflooded);
  };
  for (const VertexId end : _targets) _tallies[end] = {};
  if (probe != kNoVertex) _tallies[probe] = {};
  const VertexId probeTarget = probe == kNoVertex ? kNoVertex : _cells[probe].target;
  const bool probeArrives = probe != kNoVertex && _graph.areNeighbours(probe, probeTarget);

  for (VertexId seed = 0; seed < _graph.size(); ++seed) {
    if (!isUnflooded(seed)) continue;
    flood(seed);
    if (_regionEnds.empty()) return false;
    for (const VertexId end : _regionEnds) {
      const VertexId partner = _cells[end].target;
      // Holds only straight after the flood, since the next region to touch an end overwrites its
      // mark.
      if (_cells[partner].regionVisited == _region) {
        for (const VertexId id : {end, partner})
          _tallies[id] = {std::max(_tallies[id].unmatched - 1, 0), true};
      } else if (!_tallies[end].matched && end != probeTarget && !probeArrives) {
        // The probe's target is left out because its recorded partner, the start of the growing
        // path, is already taken.
        ++_tallies[end].unmatched;
      }
    }
    if (std::ranges::any_of(_targets, isStranded) || (probe != kNoVertex && isStranded(probe))) return false;
  }
  return true;
}

void Solver::flood(VertexId seed) {
  const uint64_t region = ++_region;
  _regionEnds.clear();
  _cells[seed].regionVisited = region;
  size_t depth = 0;
  // A cell is marked before it is pushed and so enters once at most, which is why a stack of
  // graph.size() is enough. Ends are listed but not pushed, so a region does not spread through
  // them.
  _floodStack[depth++] = seed;
  while (depth > 0) {
    for (const VertexId id : _cells[_floodStack[--depth]].edge) {
      Cell& cell = _cells[id];
      if (cell.state == State::kTaken || cell.regionVisited == region) continue;
      cell.regionVisited = region;
      if (cell.state == State::kEmpty) {
        _floodStack[depth++] = id;
      } else {
        _regionEnds.push_back(id);
      }
    }
  }
}

std::vector<Graph::Path> Solver::splitTrail() const {
  std::vector<Graph::Path> paths;
  for (size_t i = 0; i < _pathStarts.size(); ++i) {
    // With starts {0, 4} and a trail of 9, the paths are cells 0 to 3 and 4 to 8.
    const size_t end = i + 1 < _pathStarts.size() ? _pathStarts[i + 1] : _trail.size();
    paths.emplace_back(_trail.begin() + _pathStarts[i], _trail.begin() + end);
  }
  return paths;
}

}  // namespace qm::connect
