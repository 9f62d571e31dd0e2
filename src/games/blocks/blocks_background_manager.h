#pragma once

#include "engine/engine.h"
#include "games/blocks/blocks_area_utils.h"

namespace qm::blocks {

// Draws the empty board under its object: a chequer of the cells to be covered, a stone in each hole among
// them, and a line round every border.
class BlocksBackgroundManager : public Component {
 public:
  explicit BlocksBackgroundManager(Ref<BlocksAreaUtils> area) : _area(area) {}

  void setLevelData(const BlocksLevelData& levelData);

 private:
  Object& AddTile(std::string name, Cell cell);
  void AddCell(Cell cell);
  void AddOutlines(const Grid& grid);

  Ref<BlocksAreaUtils> _area;
};

}  // namespace qm::blocks
