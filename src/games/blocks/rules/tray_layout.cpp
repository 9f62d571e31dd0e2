/*
 * Works out slot and cell sizes once in the constructor, from the number of pieces and their
 * longest side; SlotCenter then derives each position from them.
 */
#include "games/blocks/rules/tray_layout.h"

#include <algorithm>

namespace qm::blocks {

TrayLayout::TrayLayout(glm::vec2 traySize, std::span<const BlocksPieceData> pieces)
    : _traySize(traySize), _count(static_cast<int>(pieces.size())) {
  const bool oneLine = _count <= ONEROW_MAX_COUNT;
  // Rounds up, so seven pieces make a line of four and a line of three.
  _perLine = oneLine ? _count : (_count + 1) / 2;
  _slotSize = {(traySize.x - ItemMargin(traySize) * (_perLine - 1)) / _perLine,
               oneLine ? traySize.y : (traySize.y - LineMargin(traySize)) / 2};

  int longest = 1;
  for (const auto& piece : pieces) longest = std::max({longest, piece.getRowCount(), piece.getColumnCount()});
  _cellWidth = std::min(_slotSize.x, _slotSize.y) / longest;
}

glm::vec2 TrayLayout::SlotCenter(int index) const {
  const int line = index / _perLine;
  // An odd count leaves the second line one short; half a place of shift centres it. With seven
  // pieces, index 4 gets place 0.5.
  const bool shortLine = line == 1 && _count % 2 == 1;
  const float place = index % _perLine + (shortLine ? 0.5f : 0);
  return {_slotSize.x / 2 + place * (_slotSize.x + ItemMargin(_traySize)),
          _traySize.y - _slotSize.y / 2 - line * (_slotSize.y + LineMargin(_traySize))};
}

}  // namespace qm::blocks
