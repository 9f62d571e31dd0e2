#pragma once

#include <map>
#include <vector>

#include "games/connect/rules/path_drawing.h"
#include "games/connect/vertex_ui.h"

namespace qm::connect {

// The grid on screen, in its object's rectangle: cells, one line for each path, the mark on hinted ends and
// the guide's trace. Lines and tints are always redrawn from the PathDrawing, so they cannot drift from it.
class FlowBoard : public Component {
 public:
  FlowBoard();

  // Replaces the cells and lines with those of another level.
  void Build(const Graph& level, Ref<FlowGameController> controller);
  void Show(const PathDrawing& drawing);
  // Faintly marks a path for the player to follow; an empty one removes the mark.
  void Trace(const Graph::Path& path);

  const std::vector<Ref<VertexUI>>& Cells() const { return _cells; }
  VertexUI& Cell(VertexId id) const { return *_cells.at(id); }
  // The line of the path that begins at `end`; it has no points while there is no such path.
  const Polyline& getLineByVertex(VertexId end) const { return *_lines.at(end); }
  std::vector<Vec2> PointsOf(const Graph::Path& path) const;

 private:
  void instantiateHint(VertexId end);

  Ref<GridLayout> _uiGroup;
  Ref<Polyline> _trace;
  Ref<Object> _linesRoot;
  Ref<Image> _tipGlow;
  Ref<Object> _hintsRoot;
  std::vector<Ref<VertexUI>> _cells;
  std::map<VertexId, Ref<Polyline>> _lines;
  std::map<VertexId, Ref<Object>> _hints;
};

}  // namespace qm::connect
