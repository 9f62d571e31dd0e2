#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "games/endless_blocks/board/block.h"
#include "games/endless_blocks/rules/game_play_settings.h"
#include "platform/per_run.h"

namespace qm::Quarnel {

// Cells as [row][column], or as [column][row].
using BlockLines = std::vector<std::vector<Ref<Block>>>;

// The centre of the first column and of the first row of a grid that is centred on its root.
float GetStartPointX(float blockSize, int columnCount);
inline float GetStartPointY(float blockSize, int rowCount) { return -GetStartPointX(blockSize, rowCount); }

// Builds the board's cells under its object, centred on it.
class BoardGenerator : public Component {
 public:
  // The one revive of this run has been offered. It outlives the scene.
  static inline bool IS_REVIVED = false;

  explicit BoardGenerator(Picture blockBGSprite) : _blockBGSprite(std::move(blockBGSprite)) {}

  // Hands the cells to GamePlay, and then fills those that `progressData` says hold a block.
  void GenerateBoard(const std::optional<ProgressData>& progressData, float blockSize, BoardSize boardSize,
                     float blockSpace);
  // `statusData` is "<is free>-<tag>". Throws std::invalid_argument when it has no dash.
  static void SetBlockStatus(Block& block, std::string_view statusData);
  // The cell whose square holds the point; nothing in the gaps between cells and off the board.
  std::optional<Cell> CellAt(Vec2 worldPoint) const;
  // The point itself, or for one in a gap the edge of the nearer cell: about a pixel away at most.
  Vec2 OutOfGap(Vec2 worldPoint) const;
  void ResetGame() { DestroyChildren(); }

 private:
  Block& GetBlockInsideGrid(Cell cell);

  static inline const PerRun kReset{IS_REVIVED};

  Picture _blockBGSprite;
  int _side = 0;
  float _blockSize = 0;
  float _step = 0;
  Vec2 _firstCenter{0};
};

}  // namespace qm::Quarnel
