#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "games/blocks/blocks_cell_controller.h"
#include "games/blocks/rules/blocks_piece_data.h"

namespace qm::blocks {

class BlocksLevelLoader;

// One piece on screen. It waits in its tray slot, hovers over the finger with a shadow on the cells it would
// cover, and on release lands on the board, returns to the tray or goes back to where it was picked up.
//
// Its position is the bottom centre of its matrix, and at scale 1 its cells are as large as the board's.
class BlocksPieceController : public Component, public PointerHandler {
 public:
  struct CellView {
    Cell cell;  // Within the matrix.
    Ref<BlocksCellController> view;
  };

  BlocksPieceController();

  // Builds the cells. `colorIndex` chooses the sprite; a hint piece ignores the finger.
  void setPieceData(BlocksPieceData pieceData, Ref<BlocksLevelLoader> levelLoader, float pieceWidth,
                    int colorIndex, bool isHintPiece);

  // Gives it a slot and puts it there. The whole slot, `dragArea` in the piece's own units, can be grabbed.
  void setToSelectArea(Vec2 selectAreaPos, float selectAreaScale, const Rect& dragArea);
  void setToSelectArea();
  // Puts it home; by a hint it is marked and stays there.
  void setToCorrectPos(bool isHint);
  // Lets the cells catch up from where they were before `move`, which itself takes effect at once.
  void Glide(const Action& move);

  // The board cell nearest to its lower-left corner.
  Cell Corner() const;
  bool checkPositionCorrect() const { return Corner() == _pieceData.Home(); }
  bool IsHintPiece() const;
  void SetActiveDragArea(bool value) { _dragArea->SetActive(value); }
  void setRenderQueueToTop() { BringToFront(); }
  void setRenderQueueToNormal() {}

  // For the tutorial: the hand comes to this piece if it is the guided one.
  void JumpToTutorialBlock();
  // These two make a piece into the tutorial's ghost: only a shadow, faint, at its home.
  void OnTutorialDestroy();
  void setToCorrectPosTutorial();
  // The leftmost shadow cell of the top row.
  Ref<BlocksCellController> GetShadowCellTutorialPiece() const;

  const BlocksPieceData& getPieceData() const { return _pieceData; }
  Ref<BlocksLevelLoader> GetBlocksLevelLoader() const { return _levelLoader; }
  const std::vector<CellView>& getShadowCells() const { return _shadowCells; }
  float getPieceWidth() const { return _pieceWidth; }
  int getColorIndex() const { return _colorIndex; }
  Vec2 getSelectAreaStartPos() const { return _selectAreaPos; }
  float getSelectAreaScale() const { return _selectAreaScale; }

  bool HitTest(Vec2 point, const Rect& rect) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFocus(bool focused) override;

 private:
  struct Drag {
    Vec2 oriPos;
    float oriScale;
    Vec2 startPosition;  // The finger's world point at the last event.
    std::optional<Cell> lastShadowCellIndex;
  };

  void On_TouchStart(const Touch& touch);
  void On_TouchDown(const Touch& touch);
  void On_TouchUp(const Touch& touch);
  void processTouchUp();
  bool MayBePickedUp() const;
  Vec2 HoverPosition(Vec2 finger) const;
  void MoveShadow();

  // Ends any drag.
  void Rest(Vec2 position, float scale);
  void StopGliding();
  void resetCellsScale();
  float CellWidth() const { return _pieceWidth / _pieceData.getColumnCount(); }
  Vec2 PositionOn(Cell corner) const;

  Ref<Object> _shadowPiece;
  Ref<Object> _pieceParent;
  Ref<Object> _dragArea;
  Ref<BlocksLevelLoader> _levelLoader;
  BlocksPieceData _pieceData;
  std::vector<CellView> _cells;
  std::vector<CellView> _shadowCells;
  Vec2 _selectAreaPos{0};
  float _selectAreaScale = 1;
  float _pieceWidth = 0;
  int _colorIndex = 0;
  bool _isHintPiece = false;
  std::optional<Drag> _drag;
};

}  // namespace qm::blocks
