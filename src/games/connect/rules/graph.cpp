/*
 * Builds square grids, reads and writes them as level lines, searches them for routes and keeps
 * the chains drawn on them. The ends come from an answer's paths through setAnswer or from names
 * through setTarget, and both record partners with pairUp. Chains grow by link and shrink by
 * popNext, which keep `head` and `next` mirrored and `reachable` in step; the walks along chains
 * and the route search depend on that.
 */
#include "games/connect/rules/graph.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "foundation/levels/level_text.h"
#include "games/connect/rules/solver.h"
#include "platform/text.h"

namespace qm::connect {
namespace {

// Looks names up, and refuses a cell that it has been asked for before.
class CellClaims {
 public:
  explicit CellClaims(const Graph& graph) : _graph(graph), _claimed(graph.size()) {}

  VertexId Claim(std::string_view name) {
    const VertexId id = _graph.getVertexByName(name);
    if (id == kNoVertex) {
      throw std::invalid_argument(fmt::format("a {0}x{0} grid has no cell \"{1}\"", _graph.side(), name));
    }
    if (_claimed[id]) throw std::invalid_argument(fmt::format("cell {} is named twice", name));
    _claimed[id] = true;
    return id;
  }

 private:
  const Graph& _graph;
  std::vector<bool> _claimed;
};

// The parent that one search has given each vertex it has seen.
class SearchTree {
 public:
  explicit SearchTree(int size) : AHead(size) { clearAHeadStatus(); }

  void clearAHeadStatus() { std::ranges::fill(AHead, kNoVertex); }

  // Steps from the root of the search: the root itself counts 0, its direct child 1.
  int getAHeadCount(VertexId id) const { return static_cast<int>(routeTo(id).size()) - 1; }

  Graph::Path routeTo(VertexId id) const {
    Graph::Path route;
    for (; id != kNoVertex; id = AHead[id]) route.push(id);
    std::ranges::reverse(route);
    return route;
  }

  std::vector<VertexId> AHead;
};

}  // namespace

Graph Graph::buildRect(int side) {
  if (side > kMaxSide)
    throw std::invalid_argument(fmt::format("a grid has at most {} cells a side", kMaxSide));
  Graph graph;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const VertexId id = row * side + column;
      Vertex vertex{.name = std::to_string(id), .location = {row, column}};
      // The order of these four tests sets the order of `edge`, and so the way ties are broken.
      if (row > 0) vertex.edge.push_back(id - side);
      if (column > 0) vertex.edge.push_back(id - 1);
      if (row < side - 1) vertex.edge.push_back(id + side);
      if (column < side - 1) vertex.edge.push_back(id + 1);
      graph.vertexList.push_back(std::move(vertex));
    }
  }
  return graph;
}

Graph Graph::fromString(std::string_view line) {
  const auto parts = Split(line, ',');
  const auto head = Split(parts[0], '|');
  if (parts.size() < 2 || head.size() < 2) throw std::invalid_argument("not a level line");
  if (WholeNumber(head[0]) != kSquareGrid) {
    throw std::invalid_argument(fmt::format("unknown grid type \"{}\"", head[0]));
  }

  // A side that cannot be read becomes 0, and a grid without cells then refuses the first name
  // claimed.
  Graph graph = buildRect(WholeNumber(head[1]).value_or(0));
  CellClaims cells(graph);
  std::vector<Path> paths;
  for (const auto text : Split(parts[1], '|')) {
    Path& path = paths.emplace_back();
    for (const auto name : Split(text, '&')) {
      const VertexId id = cells.Claim(name);
      if (!path.empty() && !graph.areNeighbours(path.back(), id)) {
        throw std::invalid_argument(fmt::format("cells {} and {} are not neighbours", path.back(), id));
      }
      path.push_back(id);
    }
  }
  graph.setAnswer(std::move(paths));
  return graph;
}

std::string Graph::toString(const Graph& graph) {
  std::vector<std::string> paths;
  // Ids are written where the reader expects names; buildRect makes the two the same.
  for (const Path& path : graph.answer) paths.push_back(fmt::format("{}", fmt::join(path, "&")));
  const auto head = graph.type == kSquareGrid ? fmt::format("{}|{}", kSquareGrid, graph.side()) : "";
  return fmt::format("{},{}", head, fmt::join(paths, "|"));
}

void Graph::save(const std::filesystem::path& file) const { level_text::AppendLine(file, toString(*this)); }

bool Graph::setTarget(const std::vector<std::string>& names) {
  if (names.size() % 2 != 0) throw std::invalid_argument("ends come in pairs, but their number is odd");
  CellClaims cells(*this);
  std::vector<VertexId> ends;
  // All names are claimed into a local list first, so a bad one throws before the graph has
  // changed.
  for (const auto& name : names) ends.push_back(cells.Claim(name));

  targets = std::move(ends);
  for (Vertex& vertex : vertexList) vertex.setTarget(kNoVertex);
  // Names 0, 6, 1, 7 pair 0 with 6 and 1 with 7.
  for (size_t i = 0; i < targets.size(); i += 2) pairUp(targets[i], targets[i + 1]);
  return Solver(*this, targets).isValid();
}

std::optional<std::vector<Graph::Path>> Graph::getAnswer(const std::vector<std::string>& names) {
  if (!setTarget(names)) return std::nullopt;
  auto paths = Solver(*this, targets).Solve();
  // The old answer stays when no solution is found, though the new ends have already been set.
  if (paths) answer = *paths;
  return paths;
}

void Graph::setAnswer(std::vector<Path> paths) {
  answer = std::move(paths);
  for (Vertex& vertex : vertexList) vertex.setTarget(kNoVertex);
  for (const Path& path : answer) pairUp(path.front(), path.back());
}

void Graph::pairUp(VertexId a, VertexId b) {
  vertexList[a].setTarget(b);
  vertexList[b].setTarget(a);
}

int Graph::side() const { return static_cast<int>(std::sqrt(size())); }

VertexId Graph::getVertexByName(std::string_view name) const {
  const VertexId id = WholeNumber(name).value_or(kNoVertex);
  // The name is compared as well as the number, so "07" does not find cell 7.
  return id >= 0 && id < size() && vertexList[id].name == name ? id : kNoVertex;
}

int Graph::getHCost(VertexId a, VertexId b) const {
  const Location from = vertexList[a].location, to = vertexList[b].location;
  return std::abs(from.row - to.row) + std::abs(from.column - to.column);
}

// Compares only the number of cells, so the paths must not share any: three paths of 3 cells fill
// a 3x3 grid.
bool Graph::isSuccess(const std::vector<Path>& paths) const {
  size_t covered = 0;
  for (const Path& path : paths) covered += path.size();
  return covered == vertexList.size();
}

std::vector<VertexId> Graph::getReachableVertex(VertexId from, VertexId target) const {
  std::vector<VertexId> found;
  for (const VertexId id : vertexList[from].edge) {
    const bool foreignEnd = target != kNoVertex && id != target && vertexList[id].isEnd();
    if (vertexList[id].reachable && !foreignEnd) found.push_back(id);
  }
  return found;
}

// A depth-first walk that steps to the cheapest open neighbour and backs up at a dead end. From 0
// to 8 on an empty 3x3 grid, with the distance in cells as cost, 3 and 1 both cost 3, and 3 wins
// because down is listed before right; the route becomes 0, 3, 6, 7, 8. `start` itself may be held
// by a path, since only the neighbours are tested.
std::optional<Graph::Path> Graph::ASearch(VertexId start, VertexId end, const HCost& cost) const {
  constexpr int kCostBound = 10000;
  SearchTree tree(size());
  std::vector<bool> closed(size());
  Path stack;
  if (start != kNoVertex) stack.push(start);
  while (!stack.isEmpty()) {
    const VertexId current = stack.peek();
    closed[current] = true;
    VertexId best = kNoVertex;
    // A neighbour whose cost reaches this bound is never chosen, so costs have to stay below it.
    int bestCost = kCostBound;
    for (const VertexId candidate : getReachableVertex(current, end)) {
      if (closed[candidate]) continue;
      if (tree.AHead[candidate] == kNoVertex) tree.AHead[candidate] = current;
      if (const int candidateCost = cost(end, candidate); candidateCost < bestCost) {
        best = candidate;
        bestCost = candidateCost;
      }
    }
    if (best == kNoVertex) {
      stack.pop();
      continue;
    }
    // Takes the shorter way back to the start when `current` offers one. Parents are closed
    // vertices and `best` is still open, so it cannot be an ancestor of `current` and no loop can
    // form.
    if (tree.getAHeadCount(current) < tree.getAHeadCount(tree.AHead[best])) tree.AHead[best] = current;
    if (best == end) return tree.routeTo(end);
    stack.push(best);
  }
  return std::nullopt;
}

// `from` must be the last of its chain and `to` must have no head, or an old neighbour would keep
// a link to a vertex that no longer points back.
void Graph::link(VertexId from, VertexId to) {
  vertexList[from].next = to;
  vertexList[to].head = from;
  vertexList[from].reachable = vertexList[to].reachable = false;
}

// Frees one vertex only; the one returned still has its own `next`, so a caller erases a tail by
// calling again with each result. For the chain 0, 3, 6, calls with 0, 3 and 6 return 3, 6 and
// kNoVertex.
VertexId Graph::popNext(VertexId id) {
  Vertex& vertex = vertexList[id];
  const VertexId next = std::exchange(vertex.next, kNoVertex);
  if (next != kNoVertex) {
    vertexList[next].head = kNoVertex;
    vertexList[next].reachable = true;
  }
  // With neither head nor next, an end stands alone and counts as free again.
  if (vertex.head == kNoVertex) vertex.reachable = true;
  return next;
}

VertexId Graph::getPathBegin(VertexId id) const {
  while (vertexList[id].head != kNoVertex) id = vertexList[id].head;
  // An end with nothing drawn from it is its own beginning.
  return vertexList[id].isEnd() ? id : kNoVertex;
}

VertexId Graph::getPathEnd(VertexId id) const { return getChain(id).back(); }

Graph::Path Graph::getChain(VertexId id) const {
  Path chain;
  for (; id != kNoVertex; id = vertexList[id].next) chain.push_back(id);
  return chain;
}

Graph& Graph::reset() {
  for (Vertex& vertex : vertexList) vertex.reset();
  return *this;
}

}  // namespace qm::connect
