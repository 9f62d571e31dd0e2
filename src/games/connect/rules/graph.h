#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::connect {

// A vertex's place in Graph::vertexList: row * side + column, with row 0 at the top.
using VertexId = int;
inline constexpr VertexId kNoVertex = -1;

// One level: a square grid in which some vertices are ends, each paired with another, and the answer that
// joins every pair and covers the grid. The paths being drawn live in the vertices too, as chains of `head`
// and `next` links that begin at an end.
class Graph {
 public:
  struct Location {
    int row = 0;
    int column = 0;
  };

  struct Vertex {
    std::string name;
    bool reachable = true;       // No path of two or more vertices holds it.
    std::vector<VertexId> edge;  // Up, left, down, right: the searches break ties in this order.
    Location location;
    VertexId target = kNoVertex;  // An end's partner.
    VertexId head = kNoVertex;
    VertexId next = kNoVertex;

    bool isEnd() const { return target != kNoVertex; }
    void setTarget(VertexId partner) { target = partner; }
    void reset() {
      reachable = true;
      head = next = kNoVertex;
    }

    // A vertex is known by its name, and ordered by the number that spells.
    bool Equals(const Vertex& other) const { return name == other.name; }
    size_t GetHashCode() const { return std::hash<std::string>{}(name); }
    int CompareTo(const Vertex& other) const { return std::stoi(name) - std::stoi(other.name); }
  };

  // Vertices in the order they are walked.
  struct Path : std::vector<VertexId> {
    using vector::vector;

    bool isEmpty() const { return empty(); }
    void push(VertexId id) { push_back(id); }
    // -1 is the last; kNoVertex when the path is empty.
    VertexId peek(int index = -1) const { return empty() ? kNoVertex : index < 0 ? back() : at(index); }
    VertexId pop() {
      const VertexId last = peek();
      if (!empty()) pop_back();
      return last;
    }
  };

  using HCost = std::function<int(VertexId, VertexId)>;

  static constexpr int kSquareGrid = 0;
  static constexpr int kMaxSide = 64;

  std::vector<Vertex> vertexList;
  std::vector<Path> answer;
  std::vector<VertexId> targets;  // The ends given to setTarget, each followed by its partner.
  int type = kSquareGrid;

  // Throws std::invalid_argument above kMaxSide.
  static Graph buildRect(int side);

  // A level line such as "0|3,0&3&6|1&4&7|2&5&8": type and side, then the answer's paths. The reader throws
  // std::invalid_argument, saying what is wrong with the line.
  static Graph fromString(std::string_view line);
  static std::string toString(const Graph& graph);

  // Appends the level line to a file; throws std::runtime_error when it cannot.
  void save(const std::filesystem::path& file = "Assets/Resources/level.txt") const;

  // Makes the named vertices, taken two by two, the ends. False when they plainly cannot be joined. Throws
  // std::invalid_argument for an odd list, an unknown name or a cell named twice.
  bool setTarget(const std::vector<std::string>& names);
  // Sets those ends, joins them with paths that cover the grid, and keeps these as the answer.
  std::optional<std::vector<Path>> getAnswer(const std::vector<std::string>& names);

  // Makes `paths` the answer and their first and last vertices the ends.
  void setAnswer(std::vector<Path> paths);

  Vertex& operator[](VertexId id) { return vertexList[id]; }
  const Vertex& operator[](VertexId id) const { return vertexList[id]; }
  int size() const { return static_cast<int>(vertexList.size()); }
  int side() const;
  VertexId getVertexByName(std::string_view name) const;
  bool areNeighbours(VertexId a, VertexId b) const { return getHCost(a, b) == 1; }
  int getHCost(VertexId a, VertexId b) const;
  bool isSuccess(const std::vector<Path>& paths) const;

  // The free neighbours of `from`; given a `target`, without the other ends.
  std::vector<VertexId> getReachableVertex(VertexId from, VertexId target = kNoVertex) const;

  // A route over free vertices, `start` and `end` included. The search always steps to the cheapest
  // neighbour, so the route is a natural one but not always the shortest.
  std::optional<Path> ASearch(VertexId start, VertexId end, const HCost& cost) const;

  // Makes `to` follow `from` in a chain.
  void link(VertexId from, VertexId to);
  // Detaches and frees the vertex after `id`, and returns it.
  VertexId popNext(VertexId id);
  // The end at which the chain through `id` begins; kNoVertex for an empty cell.
  VertexId getPathBegin(VertexId id) const;
  VertexId getPathEnd(VertexId id) const;
  // `id` and all that follows it in its chain.
  Path getChain(VertexId id) const;
  // Erases every chain.
  Graph& reset();

 private:
  void pairUp(VertexId a, VertexId b);
};

}  // namespace qm::connect
