#pragma once

#include "games/endless_blocks/game_play.h"
#include "games/endless_blocks/tray/block_shape.h"

namespace qm::Quarnel {

// Tells whether a shape still has a place on the board.
class BlockShapePlacementChecker {
 public:
  static bool CheckShapeCanbePlaced(const BlockShape& shape) {
    return GamePlay::Instance()->GetGrid().FitsAnywhere(shape.GetShape());
  }

  // With the shape's first cell on the board cell under `worldPoint`.
  static bool CheckCanPlaceShapeAtPosition(const BlockShape& shape, Vec2 worldPoint) {
    const Ref<Block> block = GetHittingBlock(worldPoint);
    const Cell first = shape.GetShape().cells.front();
    return block && GamePlay::Instance()->GetGrid().AreFree(
                        shape.GetShape().At({block->RowId() - first.row, block->ColumnId() - first.column}));
  }

  static Ref<Block> GetHittingBlock(Vec2 worldPoint) { return BlockShape::GetHittingBlock(worldPoint); }
};

}  // namespace qm::Quarnel
