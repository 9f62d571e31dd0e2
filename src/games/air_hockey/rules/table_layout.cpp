/*
 * Derives the table's measures from one logarithm of the canvas width; at 1080 the half width is
 * about 2.73.
 */
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {

TableLayout::TableLayout(float canvasWidth) {
  const float growth = std::log(canvasWidth);
  halfWidth = 5.18f * growth - 33.45f;
  sideWallX = halfWidth + kSideWallThickness / 2;
  malletLimitX = halfWidth - 0.5f;
  powerWallScale = 3.39f * growth - 21.79f;
  endWallScale = ((halfWidth - 0.125f) * 2 - powerWallScale) / 2;
  endWallX = halfWidth + 0.125f - powerWallScale / 2;
  cornerX = 5.56f * growth - 36.35f;
  areaWidth = 9.85f * growth - 63.59f;
}

Rect TableLayout::AreaOf(PlayerInfo player) const {
  constexpr float kOverlap = kMalletScale / 2 + 0.01f;
  // The upper area runs from y -0.32 to 4.28, so a mallet of radius 0.31 can centre on the line.
  return Rect::Around({0, SideOf(player) * (kHalfLength / 2 - kOverlap)}, {areaWidth, kHalfLength});
}

}  // namespace qm::AirHockey
