#pragma once

#include <map>
#include <optional>
#include <vector>

#include "games/connect/rules/graph.h"

namespace qm::connect {

// The rules of drawing on one level. A stroke is a press, the cells entered and a release; it grows or
// shortens one path, fills jumps of the finger, and cuts the other paths it crosses. Cuts are mended when
// the stroke backs off, and become final when it is released.
class PathDrawing {
 public:
  // How a stroke ended.
  enum class Ending { kNoStroke, kLoose, kErased, kJoined };

  // `jumpCost` steers the search that fills jumps; the default is the distance in cells.
  explicit PathDrawing(Graph level, Graph::HCost jumpCost = {});

  const Graph& graph() const { return _graph; }

  // Opens a stroke on an end or on a drawn path. False, with nothing changed, anywhere else and while a
  // stroke is open.
  bool press(VertexId id);
  void enter(VertexId id, bool mayCut = true);
  Ending release();

  // The last cell of the open stroke, or kNoVertex.
  VertexId tip() const { return _tip; }

  // The first path of the answer that is not on the board.
  std::optional<Graph::Path> getHintPath() const;
  // Ends any open stroke, draws `path` over whatever is in its way, and locks its cells.
  void doPathHint(const Graph::Path& path);
  bool isHint(VertexId id) const { return _isHint[id]; }

  // Erases the path of the pair that `end` belongs to.
  void clearTargetPath(VertexId end);
  // Erases everything, hints too.
  void reset();

  // The end whose colour tints a cell, or kNoVertex. A path gets its tint when its stroke is released.
  VertexId coverOf(VertexId id) const { return _covers[id]; }

  bool isComplete() const;
  bool isAllColorFilled() const;
  int getFilledColorPairCount() const;

 private:
  void addVertexToOperPath(VertexId id);
  void addVertexToPath(VertexId pathEnd, VertexId id) { _graph.link(pathEnd, id); }
  void jumpTo(VertexId id);
  // Detaches everything after `id` in its path, and returns that.
  Graph::Path clearPathUntilVertex(VertexId id);
  void addPathVertexToConflict(VertexId id);
  void resetConflict(const Graph::Path& removed);
  // The cuts become final, and the cut-off cells lose their tint.
  void clearConflict();
  void setPathCoverVisibility(VertexId id, bool visible);
  bool isDrawn(const Graph::Path& path) const;

  Graph _graph;
  Graph::HCost _jumpCost;
  VertexId _tip = kNoVertex;
  // By the end that a path begins at: the tails that the open stroke has cut off it, latest last.
  std::map<VertexId, std::vector<Graph::Path>> _conflicts;
  std::vector<VertexId> _covers;
  std::vector<bool> _isHint;
};

}  // namespace qm::connect
