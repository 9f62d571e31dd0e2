#pragma once

#include <optional>
#include <vector>

#include "games/endless_blocks/board/block.h"
#include "games/endless_blocks/rules/grid.h"
#include "games/endless_blocks/rules/shape_bag.h"

namespace qm::Quarnel {

// A shape that the player drags from the tray. Over the board it previews the cells and lines it would fill;
// let go, it is placed or slides back to its slot. At scale 1 its cells are as far apart as the board's.
class BlockShape : public Component, public PointerHandler, public DragHandler {
 public:
  // How far above the finger it rides, in world units.
  static constexpr float kDragOffset = 1;

  explicit BlockShape(DealtShape dealt);

  const DealtShape& Dealt() const { return _dealt; }
  const Shape& GetShape() const { return _shape; }
  void SetSpriteTag(std::string tag);
  // The picture of one of GetShape's cells.
  Ref<Image> GetBlockInsideGrid(int index) const { return _activeBlocks.at(index); }

  bool IsHeld() const { return _finger.has_value(); }
  // To the middle of its slot, unless a finger has it.
  void SlideToSlot(float seconds, float delay);
  void ResetShape();
  // A shape that fits nowhere is grey, dim and deaf to the finger.
  void BlockGrayScale(bool canBeMove);

  // Previews the shape where it is now; false where it cannot go.
  bool CheckCanPlaceShape();
  bool TryPlacingShape();
  // The empty cell under a world point.
  static Ref<Block> GetHittingBlock(Vec2 worldPoint);
  void StopHighlight(const std::vector<Cell>& excludingList = {});

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // In the tray the whole slot takes the finger, so that a single cell is as easy to grab as a long bar.
  bool HitTest(Vec2 point, const Rect& rect) const override;

 private:
  void PrepareBlockShape();
  // The board cells under its own; none unless each has an empty one.
  std::vector<Cell> CoveredCells() const;
  void StopPreview();
  void ShowLineEffects(const Lines& lines) const;

  DealtShape _dealt;
  Shape _shape;
  std::vector<Ref<Image>> _activeBlocks;
  std::vector<Cell> _highlightingBlocks;
  std::optional<int> _finger;
};

}  // namespace qm::Quarnel
