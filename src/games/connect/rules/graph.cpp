#include "games/connect/rules/graph.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "games/connect/rules/solver.h"

namespace qm::connect {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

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

}  // namespace

Graph Graph::buildRect(int side) {
  if (side > kMaxSide)
    throw std::invalid_argument(fmt::format("a grid has at most {} cells a side", kMaxSide));
  Graph graph;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const VertexId id = row * side + column;
      Vertex vertex{.name = std::to_string(id), .location = {row, column}};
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
  for (const Path& path : graph.answer) paths.push_back(fmt::format("{}", fmt::join(path, "&")));
  const auto head = graph.type == kSquareGrid ? fmt::format("{}|{}", kSquareGrid, graph.side()) : "";
  return fmt::format("{},{}", head, fmt::join(paths, "|"));
}

void Graph::save(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::app);
  if (!(out << toString(*this) << '\n' << std::flush))
    throw std::runtime_error("cannot write " + file.string());
}

std::optional<std::vector<Graph::Path>> Graph::getAnswer(const std::vector<std::string>& names) {
  if (names.size() % 2 != 0) throw std::invalid_argument("ends come in pairs, but their number is odd");
  CellClaims cells(*this);
  std::vector<VertexId> ends;
  for (const auto& name : names) ends.push_back(cells.Claim(name));

  auto paths = Solver(*this, std::move(ends)).Solve();
  if (paths) setAnswer(*paths);
  return paths;
}

void Graph::setAnswer(std::vector<Path> paths) {
  answer = std::move(paths);
  for (Vertex& vertex : vertexList) vertex.target = kNoVertex;
  for (const Path& path : answer) {
    vertexList[path.front()].target = path.back();
    vertexList[path.back()].target = path.front();
  }
}

int Graph::side() const { return static_cast<int>(std::sqrt(size())); }

VertexId Graph::getVertexByName(std::string_view name) const {
  const VertexId id = WholeNumber(name).value_or(kNoVertex);
  return id >= 0 && id < size() && vertexList[id].name == name ? id : kNoVertex;
}

int Graph::getHCost(VertexId a, VertexId b) const {
  const Location from = vertexList[a].location, to = vertexList[b].location;
  return std::abs(from.row - to.row) + std::abs(from.column - to.column);
}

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

std::optional<Graph::Path> Graph::ASearch(VertexId start, VertexId end, const HCost& cost) const {
  constexpr int kCostBound = 10000;
  std::vector<VertexId> AHead(size(), kNoVertex);  // Each vertex's parent in the search.
  std::vector<bool> closed(size());
  const auto routeTo = [&](VertexId id) {
    Path route;
    for (; id != kNoVertex; id = AHead[id]) route.insert(route.begin(), id);
    return route;
  };

  std::vector<VertexId> stack;
  if (start != kNoVertex) stack.push_back(start);
  while (!stack.empty()) {
    const VertexId current = stack.back();
    closed[current] = true;
    VertexId best = kNoVertex;
    int bestCost = kCostBound;
    for (const VertexId candidate : getReachableVertex(current, end)) {
      if (closed[candidate]) continue;
      if (AHead[candidate] == kNoVertex) AHead[candidate] = current;
      if (const int candidateCost = cost(end, candidate); candidateCost < bestCost) {
        best = candidate;
        bestCost = candidateCost;
      }
    }
    if (best == kNoVertex) {
      stack.pop_back();
      continue;
    }
    if (routeTo(current).size() < routeTo(AHead[best]).size()) AHead[best] = current;
    if (best == end) return routeTo(end);
    stack.push_back(best);
  }
  return std::nullopt;
}

void Graph::link(VertexId from, VertexId to) {
  vertexList[from].next = to;
  vertexList[to].head = from;
  vertexList[from].reachable = vertexList[to].reachable = false;
}

VertexId Graph::popNext(VertexId id) {
  Vertex& vertex = vertexList[id];
  const VertexId next = std::exchange(vertex.next, kNoVertex);
  if (next != kNoVertex) {
    vertexList[next].head = kNoVertex;
    vertexList[next].reachable = true;
  }
  if (vertex.head == kNoVertex) vertex.reachable = true;
  return next;
}

VertexId Graph::getPathBegin(VertexId id) const {
  while (vertexList[id].head != kNoVertex) id = vertexList[id].head;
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
