/*
 * Converts between cells and positions from the panels' current sizes and stores no result, so a
 * new cell count or panel size counts from the next call.
 */
#include "games/blocks/blocks_area_utils.h"

#include "games/blocks/rules/tray_layout.h"

namespace qm::blocks {

float BlocksAreaUtils::getGameAreaWidth() const {
  const Vec2 panel = _gameAreaPanel->Size();
  return std::min(panel.x, panel.y);
}

Vec2 BlocksAreaUtils::getGameAreaStartPos() const {
  return _gameAreaPanel->LocalPosition() + (_gameAreaPanel->Size() - getGameAreaWidth()) * 0.5f;
}

Vec2 BlocksAreaUtils::getCellPosition(Cell cell) const {
  return getGameAreaStartPos() + Vec2(cell.column, cell.row) * getOneCellWidth();
}

// Not clamped, so a cell off the board can come back. With cells of 100, a piece 300 wide at (250,
// 100) from the board's corner gives (250 - 150) / 100 = column 1, and row 1.
Cell BlocksAreaUtils::getPositionCellIndex(Vec2 position, float pieceWidth) const {
  const Vec2 cells = (position - Vec2(pieceWidth / 2, 0) - getGameAreaStartPos()) / getOneCellWidth();
  return {static_cast<int>(std::lround(cells.y)), static_cast<int>(std::lround(cells.x))};
}

float BlocksAreaUtils::getGameSelectAreaItemMargin() const {
  return TrayLayout::ItemMargin(getGameSelectBounds());
}

float BlocksAreaUtils::getGameSelectAreaLineMargin() const {
  return TrayLayout::LineMargin(getGameSelectBounds());
}

}  // namespace qm::blocks
