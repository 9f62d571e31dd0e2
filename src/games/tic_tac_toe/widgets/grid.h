#pragma once

#include "engine/engine.h"
#include "games/tic_tac_toe/rules/game_board.h"

namespace qm::Noughtix {

// Sizes the cells of the grid layout on its object, and the frame and the win line's area around them.
class TTTGrid : public Component {
 public:
  static constexpr bool kCopyable = true;
  // What the frame adds to the grid's width and height.
  static constexpr float kFrameMargin = 80;

  TTTGrid(const Ref<Object>& border, const Ref<Object>& lineRect) : _border(border), _lineRect(lineRect) {}

  void ResizeNow(int boardWidth, bool isResizeBorder);
  void Resized();
  void SetColumnGrid(int width) { Get<GridLayout>()->columns = width; }

 protected:
  void LateUpdate() override { Resized(); }

 private:
  Ref<Object> _border;
  Ref<Object> _lineRect;
  int _boardWidth = 3;
};

// A board's cell objects, row by row, as the board sees them. The cell of the latest mark stays lit, so that
// the opponent's move can be found on a large board.
class TileDisplay : public BoardDisplay {
 public:
  // The template of a cell: its children are the empty look, the preview, the cross and the nought.
  static void BuildTile(Object& tile);

  TileDisplay(std::vector<Ref<Object>> tiles, int width) : _tiles(std::move(tiles)), _width(width) {}

  void ShowEmpty(Spot spot) override;
  void ShowPlaced(Spot spot, Mark mark) override;
  void ShowPreview(Spot spot, Mark mark) override;
  void HidePreview(Spot spot) override;

 private:
  Object& Tile(Spot spot) const { return *_tiles[spot.row * _width + spot.column]; }

  std::vector<Ref<Object>> _tiles;
  int _width;
  Ref<Object> _latest;
};

Picture MarkPicture(bool cross);

}  // namespace qm::Noughtix
