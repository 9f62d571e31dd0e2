#pragma once

#include <string>

#include "engine/engine.h"
#include "games/endless_blocks/rules/shape.h"

namespace qm::Quarnel {

// A block's picture has a margin, and is drawn this much larger than its cell.
inline constexpr float kBlockOverhang = 12;

// One cell of the board as the player sees it: empty, previewed under a dragged shape, or holding a block,
// with the animations in between.
class Block : public Component {
 public:
  static constexpr Color kEmptyColor = Color::Rgb(0x120d1a);

  explicit Block(Picture background);

  void SetBlockLocation(int rowIndex, int columnIndex) { _location = {rowIndex, columnIndex}; }
  Cell Location() const { return _location; }
  int RowId() const { return _location.row; }
  int ColumnId() const { return _location.column; }
  void SetBackgroundColor(Color color) { _imgBlockBg->SetColor(color); }

  // Shows `picture` for the time being, faintly on an empty cell; Reset takes that back.
  void Highlight(const Picture& picture);
  void Reset();
  void PlaceBlock(const Picture& picture, std::string spriteTag);
  void PlaceBlock(const std::string& spriteTag);
  // The cell is empty at once, while its block is still spinning away.
  void Clear();

  // Washes the cell in the tutorial's green, and back.
  void ShowTint(const Picture& picture);
  void HideTint();

  // Holds a block or is highlighted.
  bool IsFilled() const { return _isFilled; }
  // Holds no block.
  bool IsAvailable() const { return _isAvailable; }
  bool ShowsBlock() const { return _blockImage->Enabled(); }
  // Empty while it holds no block.
  const std::string& AssignedSpriteTag() const { return _assignedSpriteTag; }

 private:
  // Cuts a clearing short.
  void Show(const Picture& picture, float alpha);

  Ref<Image> _imgBlockBg;
  // Lights the tint from below, which would be murky on the dark cell.
  Ref<Image> _marker;
  Ref<Image> _base;
  Ref<Image> _blockImage;
  Ref<Image> _fxPlace;
  Cell _location;
  bool _isFilled = false;
  bool _isAvailable = true;
  std::string _assignedSpriteTag;
  Picture _defaultSprite;
};

}  // namespace qm::Quarnel
