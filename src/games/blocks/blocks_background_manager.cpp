#include "games/blocks/blocks_background_manager.h"

#include <fmt/format.h>

#include "games/blocks/rules/outlines.h"

namespace qm::blocks {
namespace {

constexpr Color kEvenCell = Color::Rgb(0x181641);
constexpr Color kOddCell = Color::Rgb(0x120d1a);
// The odd cells are as dark as the well, so it is the grout that shows where the board is.
constexpr Color kGrout = Color::Rgb(0x2f2878);
constexpr Color edgeNormal = Color::Rgb(0x8f80f5);
constexpr Color edgeInside = Color::Rgb(0x7464de);
constexpr float kOutlineWidth = 7;
constexpr size_t kLeastOutlinePoints = 4;

// Whether the board lies on all four sides of a hole, so that it could be taken for an empty cell.
bool IsEnclosed(const Grid& grid, Cell hole) {
  using enum Direction;
  const auto meetsBoard = [&](Direction direction) {
    Cell cell = hole;
    for (size_t steps = 0; steps < grid.size(); ++steps) {
      cell = cell + Step(direction);
      if (StatusAt(grid, cell) != STATUS_NO_CELL) return true;
    }
    return false;
  };
  return std::ranges::all_of(std::array{DIRECTION_LEFT, DIRECTION_BOTTOM, DIRECTION_RIGHT, DIRECTION_TOP},
                             meetsBoard);
}

}  // namespace

void BlocksBackgroundManager::setLevelData(const BlocksLevelData& levelData) {
  DestroyChildren();
  const Grid& grid = levelData.getCellsStatus();
  for (Cell cell : PieceCells(grid)) AddCell(cell);
  for (Cell hole : CellsOf(grid, STATUS_NO_CELL)) {
    if (IsEnclosed(grid, hole)) AddTile("Stone", hole).Add<Image>("Art/Blocks/stone.svg");
  }
  AddOutlines(grid);
}

Object& BlocksBackgroundManager::AddTile(std::string name, Cell cell) {
  const Place place =
      Place::Center(_area->getCellPosition(cell), Vec2(BlocksAreaUtils::CELL_ORI_WIDTH_PIXEL));
  Object& tile = Child(std::move(name), place.WithPivot({0, 0}));
  tile.SetScale(_area->getGameAreaCellScale());
  return tile;
}

void BlocksBackgroundManager::AddCell(Cell cell) {
  Object& tile = AddTile(fmt::format("bg{}-{}", cell.row, cell.column), cell);
  tile.Add<Image>(kGrout);
  tile.Add<Image>("Art/Blocks/board_cell.svg", (cell.row + cell.column) % 2 == 0 ? kEvenCell : kOddCell);
}

void BlocksBackgroundManager::AddOutlines(const Grid& grid) {
  Color color = edgeNormal;
  for (Outline& outline : getSelectColliderPos1(grid, _area->getOneCellWidth())) {
    if (outline.size() >= kLeastOutlinePoints) {
      // A closed line has no seam, and does not want its first point twice.
      const bool closed = outline.front() == outline.back();
      if (closed) outline.pop_back();
      Object& object = Child("Outline", Place::Center(_area->getGameAreaStartPos()));
      object.Add<Polyline>(kOutlineWidth, color, std::move(outline)).closed = closed;
    }
    color = edgeInside;
  }
}

}  // namespace qm::blocks
