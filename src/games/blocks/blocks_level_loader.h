#pragma once

#include <vector>

#include "engine/engine.h"
#include "foundation/core/singleton.h"
#include "games/blocks/blocks_area_utils.h"
#include "games/blocks/blocks_background_manager.h"
#include "games/blocks/blocks_piece_controller.h"
#include "games/blocks/rules/board.h"

namespace qm::blocks {

// The sprites for the levels that have exactly that many pieces.
struct SpriteBlockForGameplay {
  std::vector<Picture> listSprite;
};

// Runs a level: builds it, keeps the board that the pieces are dropped on, gives hints, restarts it and
// reports the win to the screen.
class BlocksLevelLoader : public Singleton<BlocksLevelLoader> {
 public:
  struct Parts {
    Ref<BlocksAreaUtils> area;
    Ref<BlocksBackgroundManager> backgroundManager;
    Ref<Object> piecePanel;
    std::vector<SpriteBlockForGameplay> spriteBlockNew;
  };

  explicit BlocksLevelLoader(Parts parts) : _parts(std::move(parts)) {}

  // Builds the level. One that cannot be played is logged, and the menu comes back.
  void init(int section, int sectionLevel);
  // Starts the level again; the pieces that hints have placed stay.
  void refresh();
  void toHome();
  // A level to try things on: one piece on a 10×10 board that lacks a corner.
  static BlocksLevelData initLevelData();

  // The hint button's click.
  void hint();
  // Puts the first misplaced piece home, and sends those in its way back to the tray.
  void OnStartHint(bool isAds);

  // Records the piece where it stands, if it may stand there.
  bool placeInGameArea(const BlocksPieceController& piece);
  // Shows those of the piece's shadow cells that it could cover from `corner`.
  void resetShadow(const BlocksPieceController& piece, Cell corner) const;
  void clearCellStatus(int pieceIndex) { _board.Remove(pieceIndex); }
  void resetCellStatusForPiece(const BlocksPieceData& piece, Cell corner) { _board.Place(piece, corner); }
  void setPieceToTop(BlocksPieceController& piece) { piece.setRenderQueueToTop(); }
  void checkSuccess();

  // In tray order.
  const std::vector<Ref<BlocksPieceController>>& Pieces() const { return _controllers; }
  Ref<BlocksPieceController> getPieceController(int pieceIndex) const;
  const Board& GetBoard() const { return _board; }
  const BlocksAreaUtils& Area() const { return *_parts.area; }
  const Picture& Sprite(int colorIndex) const;

 protected:
  void OnStart() override;

 private:
  void initGameAreaCellStatus(const BlocksLevelData& levelData) { _board = Board(levelData); }
  void initPieceColors(size_t pieceCount);
  void FillTray(const std::vector<BlocksPieceData>& pieces);
  Ref<BlocksPieceController> FirstMisplacedPiece() const;
  void PutHomeByHint(BlocksPieceController& piece);
  void clearPieceArea(const BlocksPieceController& piece);

  Parts _parts;
  Board _board;
  std::vector<Ref<BlocksPieceController>> _controllers;
  std::vector<Picture> _spriteBlockPickGameplay;
  std::vector<int> _hintedIndex;
  bool _playing = false;
};

}  // namespace qm::blocks
