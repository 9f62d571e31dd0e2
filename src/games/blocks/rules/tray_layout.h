#pragma once

#include <glm/vec2.hpp>

#include <span>

#include "games/blocks/rules/blocks_piece_data.h"

namespace qm::blocks {

// The tray of the scene, in canvas units. Levels are chosen so that their pieces are easy to see in it.
inline constexpr glm::vec2 kTraySize{996, 388};
// There are sprites for levels of up to this many pieces.
inline constexpr int kMaxPieces = 12;

// Shares the tray among the pieces of a level: equal slots in one or two lines, and one cell size for all, at
// which the longest piece just fits a slot.
class TrayLayout {
 public:
  static constexpr int ONEROW_MAX_COUNT = 6;

  static float ItemMargin(glm::vec2 traySize) { return traySize.x / (ONEROW_MAX_COUNT * 8); }
  static float LineMargin(glm::vec2 traySize) { return traySize.y * 0.0625f; }

  // `pieces` must not be empty.
  TrayLayout(glm::vec2 traySize, std::span<const BlocksPieceData> pieces);

  glm::vec2 SlotSize() const { return _slotSize; }
  float CellWidth() const { return _cellWidth; }
  // Measured from the tray's lower-left corner.
  glm::vec2 SlotCenter(int index) const;

 private:
  glm::vec2 _traySize;
  int _count;
  int _perLine;
  glm::vec2 _slotSize;
  float _cellWidth;
};

}  // namespace qm::blocks
