/*
 * Turns pointer positions into board cells: `Follow` previews a mark while the match accepts
 * input, and `OnPointerUp` clears the preview and plays the cell. `_last` spares a drag within one
 * cell from showing the same preview again. Until `Init` has set the match, pointer events are
 * ignored.
 */
#include "games/tic_tac_toe/match/grid_button.h"

#include "games/tic_tac_toe/match/game_mode.h"

namespace qm::Noughtix {

void GridButton::Init(TTTGameMode& gameMode, int width) {
  _gameMode = gameMode;
  _gridWidth = width;
  ResetLastPos();
}

std::optional<Spot> GridButton::SpotAt(Vec2 worldPoint) const {
  const GridLayout& grid = *Get<GridLayout>();
  const Vec2 point = ToLocal(worldPoint) - grid.style->padding.Inside(LocalRect()).min;
  // `floor` sends a point just outside the padding to -1, where truncation would give cell 0. Rows
  // count against `cell.y`: at width 3, cell (0, 0) is row 2, column 0.
  const Vec2i cell(glm::floor(point / (*grid.cellSize + grid.style->spacing)));
  if (std::min(cell.x, cell.y) < 0 || std::max(cell.x, cell.y) >= _gridWidth) return std::nullopt;
  return Spot{_gridWidth - 1 - cell.y, cell.x};
}

void GridButton::Follow(const PointerEvent& event) {
  if (!_gameMode) return;
  if (!_gameMode->CanReceiveInput()) return HideVisual();
  const auto spot = SpotAt(event.world);
  if (spot && spot != _last) ShowVisual(spot->column, spot->row);
}

void GridButton::PlaceMark(int x, int y) { _gameMode->PlayerPlay(y, x); }

void GridButton::ShowVisual(int x, int y) {
  _last = Spot{y, x};
  _gameMode->Board()->ShowVisual(y, x);
}

void GridButton::HideVisual() {
  if (_gameMode->Board()) _gameMode->Board()->HideVisual();
  ResetLastPos();
}

void GridButton::OnPointerUp(const PointerEvent& event) {
  if (!_gameMode) return;
  HideVisual();
  if (event.cancelled) return;
  _gameMode->IsPlayerPlayed = true;
  const auto spot = SpotAt(event.world);
  if (spot && _gameMode->CanReceiveInput()) PlaceMark(spot->column, spot->row);
}

}  // namespace qm::Noughtix
