#pragma once

#include "engine/engine.h"
#include "games/blocks/rules/blocks_level_data.h"

namespace qm::blocks {

// The measures of the board and the tray. Both panels have their pivot at the lower left, and positions are
// local ones in the space that they share with the pieces, unless a name says world.
class BlocksAreaUtils : public Component {
 public:
  // The width of a cell's picture at scale 1.
  static constexpr float CELL_ORI_WIDTH_PIXEL = 100;

  BlocksAreaUtils(Ref<Object> gameAreaPanel, Ref<Object> selectAreaPanel)
      : _gameAreaPanel(gameAreaPanel), _selectAreaPanel(selectAreaPanel) {}

  void setCellCount(int cellCount) { CELL_COUNT = cellCount; }

  // The board is the largest square in the middle of its panel.
  float getGameAreaWidth() const;
  Vec2 getGameAreaStartPos() const;
  float getOneCellWidth() const { return getGameAreaWidth() / CELL_COUNT; }
  float getGameAreaCellScale() const { return getOneCellWidth() / CELL_ORI_WIDTH_PIXEL; }

  // The lower-left corner of a cell.
  Vec2 getCellPosition(Cell cell) const;
  // The cell whose lower-left corner is nearest. With a width, `position` is a piece's bottom centre.
  Cell getPositionCellIndex(Vec2 position, float pieceWidth = 0) const;

  Vec2 getGameSelectBounds() const { return _selectAreaPanel->Size(); }
  Vec2 getSelectAreaStartPos() const { return _selectAreaPanel->LocalPosition(); }
  float getGameSelectAreaItemMargin() const;
  float getGameSelectAreaLineMargin() const;

  float getGameMainWidth() const { return getGameAreaWidth() * _gameAreaPanel->WorldScale().x; }
  Vec2 getGameSelectWorldBounds() const { return _selectAreaPanel->WorldRect().Size(); }
  float getGameSelectWorldStartX() const { return _selectAreaPanel->WorldRect().min.x; }
  static Vec2 getScreenEdgeInWorld() { return Camera::View().max; }
  static float getPixelToWorldScale() { return getScreenEdgeInWorld().x * 2 / Screen::Size().x; }

 private:
  Ref<Object> _gameAreaPanel;
  Ref<Object> _selectAreaPanel;
  int CELL_COUNT = 9;
};

}  // namespace qm::blocks
