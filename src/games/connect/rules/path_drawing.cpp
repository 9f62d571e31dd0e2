/*
 * Applies strokes to the chains in the graph, with _tip marking the one path that may change.
 * enter extends that path, shortens it or cuts another, and keeps the cut tails in _conflicts
 * until backing off mends them or release drops them. Tints in _covers are taken off at the press
 * and put back at the release. Hints go through the same press, enter and release, and their cells
 * are locked afterwards.
 */
#include "games/connect/rules/path_drawing.h"

#include <algorithm>
#include <utility>

namespace qm::connect {

PathDrawing::PathDrawing(Graph level, Graph::HCost jumpCost)
    : _graph(std::move(level)), _jumpCost(std::move(jumpCost)) {
  reset();
}

bool PathDrawing::press(VertexId id) {
  const VertexId begin = _graph.getPathBegin(id);
  if (_tip != kNoVertex || _isHint[id] || begin == kNoVertex) return false;
  // The tint goes while the chain is whole; cells cut off first could not be found by walking it.
  setPathCoverVisibility(begin, false);
  if (_graph[id].isEnd()) {
    // Pressing either end starts over from that end, even when the path was drawn from its
    // partner.
    clearTargetPath(id);
  } else {
    clearPathUntilVertex(id);
  }
  _tip = id;
  return true;
}

void PathDrawing::enter(VertexId id, bool mayCut) {
  if (_tip == kNoVertex || _isHint[id]) return;
  const VertexId begin = _graph.getPathBegin(_tip);
  const VertexId goal = _graph[begin].target;
  // Once its pair is joined, a stroke can only take its last step back.
  if (_tip == goal && id != _graph[_tip].head) return;

  const Graph::Vertex& vertex = _graph[id];
  if (vertex.reachable) {
    if (vertex.isEnd() && id != goal) return;
    if (_graph.areNeighbours(_tip, id)) {
      addVertexToOperPath(id);
    } else {
      jumpTo(id);
    }
  } else if (_graph.getPathBegin(id) == begin) {
    // Entering the tip itself also comes here and removes nothing.
    resetConflict(clearPathUntilVertex(id));
    _tip = id;
  } else if (mayCut && !vertex.isEnd() && _graph.areNeighbours(_tip, id)) {
    // The cut must come first: it frees the cell that the stroke then links to itself.
    addPathVertexToConflict(id);
    addVertexToOperPath(id);
  }
}

PathDrawing::Ending PathDrawing::release() {
  if (_tip == kNoVertex) return Ending::kNoStroke;
  const VertexId begin = _graph.getPathBegin(_tip);
  const VertexId goal = _graph[begin].target;
  // Letting go beside the other end is near enough.
  if (_tip != begin && _graph.areNeighbours(_tip, goal)) addVertexToOperPath(goal);

  const VertexId tip = std::exchange(_tip, kNoVertex);
  clearConflict();
  if (tip != begin) setPathCoverVisibility(tip, true);
  return tip == begin ? Ending::kErased : tip == goal ? Ending::kJoined : Ending::kLoose;
}

std::optional<Graph::Path> PathDrawing::getHintPath() const {
  const auto path = std::ranges::find_if(_graph.answer, [&](const auto& each) { return !isDrawn(each); });
  return path == _graph.answer.end() ? std::nullopt : std::optional(*path);
}

void PathDrawing::doPathHint(const Graph::Path& path) {
  release();
  if (!press(path.front())) return;
  for (size_t i = 1; i < path.size(); ++i) enter(path[i]);
  release();
  // Locked last, because press and enter refuse hinted cells.
  for (const VertexId id : path) _isHint[id] = true;
}

void PathDrawing::clearTargetPath(VertexId end) {
  // The chain may begin at either end, so both are tried; for the partner of a joined path there
  // is nothing after it to remove.
  for (const VertexId begin : {end, _graph[end].target}) {
    setPathCoverVisibility(begin, false);
    clearPathUntilVertex(begin);
  }
}

void PathDrawing::reset() {
  _graph.reset();
  _tip = kNoVertex;
  _conflicts.clear();
  _covers.assign(_graph.size(), kNoVertex);
  _isHint.assign(_graph.size(), false);
}

bool PathDrawing::isComplete() const {
  return std::ranges::none_of(_graph.vertexList, &Graph::Vertex::reachable);
}

// Each pair has two ends, so the count reaches the number of answers only when every end is held,
// whether or not cells are left empty.
bool PathDrawing::isAllColorFilled() const { return getFilledColorPairCount() == std::ssize(_graph.answer); }

int PathDrawing::getFilledColorPairCount() const {
  const auto isHeldEnd = [](const Graph::Vertex& vertex) { return vertex.isEnd() && !vertex.reachable; };
  return static_cast<int>(std::ranges::count_if(_graph.vertexList, isHeldEnd)) / 2;
}

void PathDrawing::addVertexToOperPath(VertexId id) {
  addVertexToPath(_tip, id);
  _tip = id;
}

void PathDrawing::jumpTo(VertexId id) {
  const auto cost = [this](VertexId a, VertexId b) {
    return _jumpCost ? _jumpCost(a, b) : _graph.getHCost(a, b);
  };
  const auto route = _graph.ASearch(_tip, id, cost);
  // The route begins with the tip, hence the start at 1. Without a route the stroke stays where it
  // is. Ends other than `id` are avoided, the stroke's own goal among them.
  for (size_t i = 1; route && i < route->size(); ++i) addVertexToOperPath((*route)[i]);
}

Graph::Path PathDrawing::clearPathUntilVertex(VertexId id) {
  Graph::Path removed;
  while ((id = _graph.popNext(id)) != kNoVertex) removed.push_back(id);
  return removed;
}

void PathDrawing::addPathVertexToConflict(VertexId id) {
  auto& tails = _conflicts[_graph.getPathBegin(id)];
  // Cutting after the head makes the tail begin with `id`: a path 1, 4, 7, 8 crossed at 4 keeps 1
  // and stores 4, 7, 8. There is a head because enter never cuts at an end.
  tails.push_back(clearPathUntilVertex(_graph[id].head));
}

// A tail grows back once its first cell is free. If a stroke took 2 and then 1 from the path 0, 1,
// 2, 3, the tails are {2, 3} and {1}; backing off frees 1 first, which restores 0, 1, and then 2,
// which restores the rest.
void PathDrawing::resetConflict(const Graph::Path& removed) {
  // Latest cut first, so that a path cut twice grows back in order.
  for (auto freed = removed.rbegin(); freed != removed.rend(); ++freed) {
    for (auto& [begin, tails] : _conflicts) {
      if (tails.empty() || tails.back().front() != *freed) continue;
      VertexId end = _graph.getPathEnd(begin);
      for (const VertexId id : tails.back()) addVertexToPath(std::exchange(end, id), id);
      tails.pop_back();
    }
  }
}

void PathDrawing::clearConflict() {
  _conflicts.clear();
  for (VertexId id = 0; id < _graph.size(); ++id) {
    if (_graph[id].reachable) _covers[id] = kNoVertex;
  }
}

void PathDrawing::setPathCoverVisibility(VertexId id, bool visible) {
  const VertexId begin = _graph.getPathBegin(id);
  for (const VertexId each : _graph.getChain(begin)) _covers[each] = visible ? begin : kNoVertex;
}

bool PathDrawing::isDrawn(const Graph::Path& path) const {
  // The player may have drawn it from either end, so 6, 3, 0 counts as the answer 0, 3, 6.
  return _graph.getChain(path.front()) == path ||
         _graph.getChain(path.back()) == Graph::Path(path.rbegin(), path.rend());
}

}  // namespace qm::connect
