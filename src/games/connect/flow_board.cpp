/*
 * Draws a Connect level and the state of its paths. Build must come first: it makes a cell for
 * each vertex and a line for each end of a pair, and sets the sizes. Show then repaints lines,
 * covers, hint marks and the glow at the tip from a PathDrawing, while Trace sets a separate faint
 * line.
 */
#include "games/connect/flow_board.h"

#include "foundation/scenes/fit_reso.h"
#include "games/connect/flow_game_controller.h"

namespace qm::connect {
namespace {

// On a grid of kReferenceCells; lines get thinner as the cells get smaller.
constexpr float kLineWidth = 58, kReferenceCells = 35;
// Shares of a cell's size: the glow reaches beyond its cell, the hint mark stays well inside.
constexpr float kTipGlowShare = 1.3f, kHintMarkShare = 0.4f;
// Lines are thinner on the tallest screens.
constexpr float kFactorAt245By9 = 0.65f, kFactorAt21By9 = 0.9f;
constexpr float kTipAlpha = 0.3f, kTraceAlpha = 0.28f;

float LineWidth(const Graph& level) {
  const float screenFactor = FitReso::IS_245_9 ? kFactorAt245By9 : FitReso::IS_21_9 ? kFactorAt21By9 : 1;
  // Before the screen factor, 35 cells give the full 58, and a 9x9 grid gives 58 * sqrt(35 / 81),
  // about 38.
  return kLineWidth * screenFactor * std::sqrt(kReferenceCells / level.size());
}

}  // namespace

FlowBoard::FlowBoard() {
  _uiGroup = Child("Cells", Place::Fill()).Add<GridLayout>(Vec2(0), 0);
  _trace = Child("Trace").Add<Polyline>();
  _linesRoot = Child("Lines");
  _tipGlow = Child("Tip").Add<Image>(Picture::Disc());
  _tipGlow->SetActive(false);
  _hintsRoot = Child("Hints");
}

void FlowBoard::Build(const Graph& level, Ref<FlowGameController> controller) {
  _uiGroup->DestroyChildren();
  _linesRoot->DestroyChildren();
  _hintsRoot->DestroyChildren();
  _hintsRoot->SetSortingOrder(GetSorting().order + 1);  // With the dots, and after them.
  _cells.clear();
  _lines.clear();
  _hints.clear();
  // An empty path looks up no cell, so this works although the cells have just been cleared.
  Trace({});

  _uiGroup->columns = level.side();
  _uiGroup->cellSize = Vec2(Size().x / level.side());
  _tipGlow->SetSize(*_uiGroup->cellSize * kTipGlowShare);
  _trace->width = LineWidth(level);

  size_t pairs = 0;
  for (VertexId id = 0; id < level.size(); ++id) {
    std::optional<PairStyle> style;
    if (const VertexId partner = level[id].target; partner != kNoVertex) {
      // The end with the lower id picks the next style and its partner copies it: for the pair 2
      // and 9, cell 9 reads the style of cell 2, which already exists. The remainder starts the
      // palette again when there are more pairs than styles.
      style = partner < id ? Cell(partner).style() : kPairStyles[pairs++ % kPairStyles.size()];
      _lines[id] = _linesRoot->Child("line_" + level[id].name).Add<Polyline>(LineWidth(level), style->color);
    }
    _cells.emplace_back(_uiGroup->Child(level[id].name).Add<VertexUI>(controller, id, style));
    if (style) Cell(id).bounce()->PopIn(static_cast<float>(id) / level.size());
  }
  _uiGroup->Apply();
}

void FlowBoard::Show(const PathDrawing& drawing) {
  const Graph& graph = drawing.graph();
  const auto colorOf = [&](VertexId end) { return Cell(end).style()->color; };
  for (const auto& [end, line] : _lines) {
    // Both ends of a pair own a line, but one is drawn only from an end that has a next vertex;
    // the other is emptied, which also wipes a path taken back.
    const bool begins = graph[end].next != kNoVertex;
    line->points = begins ? PointsOf(graph.getChain(end)) : std::vector<Vec2>();
    // Show runs repeatedly, so the lookup prevents a second mark. Marks stay until the next Build.
    if (drawing.isHint(end) && !_hints.contains(end)) instantiateHint(end);
  }
  for (VertexId id = 0; id < graph.size(); ++id) {
    const VertexId cover = drawing.coverOf(id);
    Cell(id).showCover(cover != kNoVertex);
    if (cover != kNoVertex) Cell(id).setColor(colorOf(cover), true);
  }

  _tipGlow->SetActive(drawing.tip() != kNoVertex);
  if (drawing.tip() == kNoVertex) return;
  _tipGlow->SetPosition(Cell(drawing.tip()).LocalPosition());
  // The tip may be a plain cell without a style, so the colour comes from the end where its path
  // begins.
  _tipGlow->SetColor(colorOf(graph.getPathBegin(drawing.tip())).WithAlpha(kTipAlpha));
}

void FlowBoard::Trace(const Graph::Path& path) {
  _trace->points = PointsOf(path);
  // A path that is not empty must start at an end of a pair, since other cells have no style to
  // read.
  if (!path.empty()) _trace->SetColor(Cell(path.front()).style()->color.WithAlpha(kTraceAlpha));
}

std::vector<Vec2> FlowBoard::PointsOf(const Graph::Path& path) const {
  std::vector<Vec2> points;
  for (const VertexId id : path) points.push_back(Cell(id).LocalPosition());
  return points;
}

void FlowBoard::instantiateHint(VertexId end) {
  const Vec2 size = *_uiGroup->cellSize * kHintMarkShare;
  // Moves the mark into the cell's lower-right corner: a cell of 100 has a mark of 40, set 30
  // right and 30 down from the centre, so their edges meet.
  const Vec2 corner = Cell(end).LocalPosition() + (*_uiGroup->cellSize - size) * Vec2(0.5f, -0.5f);
  _hints[end] = _hintsRoot->Child("Hint", Place::Center(corner, size));
  _hints[end]->Add<Image>("Art/Connect/locked.svg");
}

}  // namespace qm::connect
