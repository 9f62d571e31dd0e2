#include "games/blocks/blocks_background_manager.h"

#include <fmt/format.h>

#include "games/blocks/rules/outlines.h"

namespace qm::blocks {
namespace {

constexpr Color kEvenCell = Color::Rgb(0x181641);
constexpr Color kOddCell = Color::Rgb(0x120d1a);
constexpr Color kGrout = Color::Rgb(0x0a0712);
constexpr Color edgeNormal = Color::Rgb(0x8f80f5);
constexpr Color edgeInside = Color::Rgb(0x7464de);
constexpr float kOutlineWidth = 7;
constexpr size_t kLeastOutlinePoints = 4;

}  // namespace

void BlocksBackgroundManager::setLevelData(const BlocksLevelData& levelData) {
  DestroyChildren();
  for (Cell cell : PieceCells(levelData.getCellsStatus())) AddCell(cell);
  AddOutlines(levelData.getCellsStatus());
}

void BlocksBackgroundManager::AddCell(Cell cell) {
  const Place place =
      Place::Center(_area->getCellPosition(cell), Vec2(BlocksAreaUtils::CELL_ORI_WIDTH_PIXEL));
  Object& object = Child(fmt::format("bg{}-{}", cell.row, cell.column), place.WithPivot({0, 0}));
  object.SetScale(_area->getGameAreaCellScale());
  object.Add<Image>(kGrout);
  object.Add<Image>("Art/Blocks/board_cell.svg", (cell.row + cell.column) % 2 == 0 ? kEvenCell : kOddCell);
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
