/*
 * Sizes the cells of a board and shows its marks. TTTGrid derives the cell size from its object's
 * size and the board's width, again in each LateUpdate. TileDisplay switches looks that BuildTile
 * made once as children of the cell, and remembers the latest cell so that it can dim it when
 * another is played.
 */
#include "games/tic_tac_toe/widgets/grid.h"

#include "foundation/foundation.h"

namespace qm::Noughtix {
namespace {

// The values are child indices and must match the order in which BuildTile adds the children.
enum TileChild { kEmptyLook, kPreview, kCrossLook, kNoughtLook };

constexpr Color kCellColor = Color::Rgb(0x262060);
constexpr Color kLatestCellColor = Color::Rgb(0x4d40ad);
constexpr float kPopSeconds = 0.22f;
constexpr float kDimSeconds = 0.3f;
constexpr float kPreviewAlpha = 0.45f;

// A square in the middle of a cell of any size.
Place Inner(float share) {
  // The anchors lie evenly about the centre: a share of 0.08 spans 0.46 to 0.54.
  return {.anchorMin = Vec2(0.5f - share / 2), .anchorMax = Vec2(0.5f + share / 2)};
}

}  // namespace

Picture MarkPicture(bool cross) { return cross ? "Art/TicTacToe/cross.svg" : "Art/TicTacToe/nought.svg"; }

void TTTGrid::Resized() {
  GridLayout& grid = *Get<GridLayout>();
  // Each cell gives up one spacing. On a board 3 wide, a size of 900 and a spacing of 10 make
  // cells of 290.
  grid.cellSize = Size() / static_cast<float>(_boardWidth) - grid.style->spacing;
}

void TTTGrid::ResizeNow(int boardWidth, bool isResizeBorder) {
  _boardWidth = boardWidth;
  Resized();
  if (isResizeBorder && _border) _border->SetSize(Size() + kFrameMargin);
  if (isResizeBorder && _lineRect) _lineRect->SetSize(Size());
  // Must follow Resized, which writes the cell size that is laid out here.
  Get<GridLayout>()->Apply();
}

void TileDisplay::BuildTile(Object& tile) {
  tile.Child("Empty", Inner(0.08f)).Add<Image>(Picture::Disc(), Color::White(0.07f));
  tile.Child("Preview", Inner(1)).Add<Image>(MarkPicture(true), Color::White(kPreviewAlpha));
  tile.Child("Cross", Inner(1)).Add<Image>(MarkPicture(true));
  tile.Child("Nought", Inner(1)).Add<Image>(MarkPicture(false));
  tile.Add<Image>("Art/TicTacToe/cell.svg", kCellColor);
}

void TileDisplay::ShowEmpty(Spot spot) {
  Object& tile = Tile(spot);
  // A dimming begun by ShowPlaced would otherwise go on writing the cell's colour after the reset
  // below.
  tile.StopTweens();
  tile.Get<Image>()->SetColor(kCellColor);
  tile.ChildAt(kEmptyLook).SetActive(true);
  tile.ChildAt(kCrossLook).SetActive(false);
  tile.ChildAt(kNoughtLook).SetActive(false);
}

void TileDisplay::ShowPlaced(Spot spot, Mark mark) {
  Sounds::PlaySound(Sounds::Sfx_TicTacToe_Click);
  Object& tile = Tile(spot);
  tile.ChildAt(kEmptyLook).SetActive(false);
  // The first mark has no predecessor to dim, and a cell that is played again must not fade while
  // it is being lit.
  if (_latest && _latest != Ref<Object>(tile)) _latest->TweenColor(_latest, kCellColor, kDimSeconds);
  _latest = tile;
  tile.Get<Image>()->SetColor(kLatestCellColor);

  Object& look = tile.ChildAt(mark == Mark::X ? kCrossLook : kNoughtLook);
  look.SetActive(true);
  // Starts small so that the tween can pop the mark up. OutBack carries it a little past full size
  // before it settles at 1.
  look.SetScale(0.4f);
  look.TweenScale(look, 1, kPopSeconds).Ease(Ease::OutBack);
}

void TileDisplay::ShowPreview(Spot spot, Mark mark) {
  Object& preview = Tile(spot).ChildAt(kPreview);
  // Both marks share one preview child, so its picture is chosen anew each time.
  preview.Get<Image>()->SetPicture(MarkPicture(mark == Mark::X));
  preview.SetActive(true);
}

void TileDisplay::HidePreview(Spot spot) { Tile(spot).ChildAt(kPreview).SetActive(false); }

}  // namespace qm::Noughtix
