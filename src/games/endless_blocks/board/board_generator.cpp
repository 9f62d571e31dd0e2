/*
 * Lays out the square grid of cells and turns points back into cells with the same numbers, the
 * first centre and the step. GenerateBoard hands the finished cells to GamePlay before it restores
 * progress, because restoring goes through GamePlay::Fill. CellAt and OutOfGap are of use only
 * after it has set the measures.
 */
#include "games/endless_blocks/board/board_generator.h"

#include <fmt/format.h>

#include <sstream>

#include "games/endless_blocks/game_play.h"

namespace qm::Quarnel {
namespace {

// How far inside a cell's edge a point is safe from rounding, in board units.
constexpr float kEdgeMargin = 0.05f;

void RestoreRow(const std::vector<Ref<Block>>& row, const std::string& text) {
  std::istringstream parts(text);
  std::string status;
  // Ends with the shorter of the two: surplus entries are ignored, and cells without one stay
  // empty.
  for (size_t column = 0; column < row.size() && std::getline(parts, status, ','); ++column) {
    BoardGenerator::SetBlockStatus(*row[column], status);
  }
}

}  // namespace

float GetStartPointX(float blockSize, int columnCount) {
  // Between n centres lie n - 1 steps: with a step of 100, 8 columns start at -350.
  return -(blockSize + GamePlay::Instance()->BlockSpace()) * (columnCount - 1) / 2;
}

void BoardGenerator::GenerateBoard(const std::optional<ProgressData>& progressData, float blockSize,
                                   BoardSize boardSize, float blockSpace) {
  _side = static_cast<int>(boardSize);
  _blockSize = blockSize;
  _step = blockSize + blockSpace;
  // The start uses GamePlay's gap and _step the argument, so the two must be equal for the board
  // to be centred.
  _firstCenter = {GetStartPointX(blockSize, _side), GetStartPointY(blockSize, _side)};

  BlockLines rows(_side);
  for (int row = 0; row < _side; ++row) {
    for (int column = 0; column < _side; ++column) rows[row].emplace_back(GetBlockInsideGrid({row, column}));
  }
  GamePlay::Instance()->OnBoardGridReady(rows);

  if (!progressData) return;
  for (size_t row = 0; row < std::min(rows.size(), progressData->gridData.size()); ++row) {
    RestoreRow(rows[row], progressData->gridData[row]);
  }
}

Block& BoardGenerator::GetBlockInsideGrid(Cell cell) {
  // Rows count downwards while y grows upwards, hence the minus.
  const Place place = Place::Center(_firstCenter + Vec2(cell.column, -cell.row) * _step, Vec2(_blockSize));
  auto& block = Child(fmt::format("block-{}{}", cell.row, cell.column), place).Add<Block>(_blockBGSprite);
  block.SetBlockLocation(cell.row, cell.column);
  block.SetBackgroundColor(Block::kEmptyColor);
  return block;
}

void BoardGenerator::SetBlockStatus(Block& block, std::string_view statusData) {
  const size_t dash = statusData.find('-');
  if (dash == std::string_view::npos) throw std::invalid_argument(fmt::format("not a cell: {}", statusData));
  // Text with a dash but another beginning leaves the cell as it is.
  if (statusData.starts_with("false-") || statusData.starts_with("False-")) {
    GamePlay::Instance()->Fill(block.Location(), std::string(statusData.substr(dash + 1)));
  }
}

std::optional<Cell> BoardGenerator::CellAt(Vec2 worldPoint) const {
  const Vec2 offset = (ToLocal(worldPoint) - _firstCenter) * Vec2(1, -1);
  // With a step of 100 and cells of 96, an offset of 151 rounds to column 2, whose square begins
  // at 152, so it lies in a gap.
  const Vec2 nearest = glm::clamp(glm::round(offset / _step), 0.0f, _side - 1.0f);
  if (!Rect::Around(nearest * _step, Vec2(_blockSize)).Contains(offset)) return std::nullopt;
  return Cell{static_cast<int>(nearest.y), static_cast<int>(nearest.x)};
}

Vec2 BoardGenerator::OutOfGap(Vec2 worldPoint) const {
  const Vec2 point = ToLocal(worldPoint);
  // Not clamped to the board: a point far outside goes to an imagined cell there, and CellAt still
  // finds nothing.
  const Vec2 center = _firstCenter + glm::round((point - _firstCenter) / _step) * _step;
  return ToWorld(Rect::Around(center, Vec2(_blockSize)).Grown(-kEdgeMargin).Clamp(point));
}

}  // namespace qm::Quarnel
