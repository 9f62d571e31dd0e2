#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "games/tic_tac_toe/rules/line_board.h"
#include "games/tic_tac_toe/rules/settings.h"

namespace qm::Noughtix {

enum class Mark { X = 0, O = 1, BLANK = 2 };

enum class PlayResult { Refused = -1, Placed = 0, Ended = 1 };

// The visible cells of a board, for the board to keep in step with its marks.
class BoardDisplay {
 public:
  virtual ~BoardDisplay() = default;

  virtual void ShowEmpty(Spot spot) = 0;
  virtual void ShowPlaced(Spot spot, Mark mark) = 0;
  virtual void ShowPreview(Spot spot, Mark mark) = 0;
  virtual void HidePreview(Spot spot) = 0;
};

// The rules of one match: a square of marks on which a side wins with `WinningLength` in a row, column or
// diagonal. It keeps the turn, the moves for undo and the line analysis, and reports the end.
class GameBoard {
 public:
  // `tiles` may be empty, for a board that nobody sees.
  void Init(std::unique_ptr<BoardDisplay> tiles, GameSettings settings, bool display, bool crossStart);
  void Init(bool display, bool crossStart);
  // The same board afresh, with a random side to start.
  void Restart();

  // Places the mark of the side to move. Never raises `GameOver`.
  bool PlaceMark(int row, int col);

  // A move by one side. Raises `GameOver` before it returns when the match ends.
  PlayResult PlayerPlay(int row, int col, bool crosses);
  PlayResult PlayerPlay(int index, bool crosses) {
    return PlayerPlay(index / _boardWidth, index % _boardWidth, crosses);
  }
  PlayResult PlayRandomMove(bool crosses);

  // For scattering opening marks before the first move: these place for the side to move and do not end the
  // match. The marks are part of the board, not moves that undo takes back.
  PlayResult PlayRandomMoveOnInit();
  PlayResult PlayerPlayRandom(int row, int col) {
    return PlaceMark(row, col) ? PlayResult::Placed : PlayResult::Refused;
  }

  // Takes back the latest move played, but never an opening mark. It does not give the turn back.
  void UndoOnce();
  // Whether the side to move has played a move that undo can take back.
  bool CanUndoLastMove() const;
  // Takes back the side to move's latest move and the reply to it, so that side is to move again; nothing
  // when it has no move to take back.
  void UndoLastMove();

  // kCross or kNought for the side that has a winning run, else kNobody.
  int EvaluateBoard() const;
  // The first `WinningLength` cells of that run; none without one.
  std::vector<Spot> GetPositionsOfWinningMarks() const;

  // Runs of this length that do not overlap, those of crosses less those of noughts.
  int GetBoardScoreForLength(int desiredLength) const;
  int GetTotalBoardScore() const;

  void Win(int win) const;
  void FullBoard() const { Win(kNobody); }

  // The preview of the next mark, on an empty cell.
  void ShowVisual(int row, int col);
  void HideVisual();

  Mark GetMarkAt(int row, int column) const { return _marks[row * _boardWidth + column]; }
  // Changes the mark and the count of free cells, and nothing else.
  void SetMarkAt(int row, int column, Mark newMark);
  bool IsTileMarked(int row, int column) const { return GetMarkAt(row, column) != Mark::BLANK; }
  bool IsTileMarked(int index) const { return _marks[index] != Mark::BLANK; }
  bool IsBoardFull() const;
  bool AnyMovesAvailable() const { return AvailableMoves > 0; }
  bool IsFirstMove() const { return AvailableMoves == PossibleMoves; }
  bool IsCrossTurn() const { return _crossTurn; }
  void TogglePlayer() { _crossTurn = !_crossTurn; }
  // A side has won. A drawn board is full, but not over in this sense.
  bool IsGameOver() const { return _winningMark != Mark::BLANK; }
  Mark WinningMark() const { return _winningMark; }
  Spot LastPlacedMark() const { return _lastPlayedSpot; }
  int BoardWidth() const { return _boardWidth; }
  const Noughtix::LineBoard& LineBoard() const { return _lineBoard; }

  int WinningLength = 3;
  int AvailableMoves = 0;
  int PossibleMoves = 0;
  // Receives kCross, kNought, or kNobody for a draw.
  std::function<void(int result)> GameOver;

 private:
  void InitialiseBoard();
  void CreateLineBoard();
  bool IsOnBoard(int row, int col) const;
  bool IsShown() const { return _display && _boardTiles; }
  Mark MarkToMove() const { return _crossTurn ? Mark::X : Mark::O; }
  Mark MarkAt(Spot spot) const { return GetMarkAt(spot.row, spot.column); }
  std::optional<Spot> RandomEmptySpot() const;

  int _boardWidth = 3;
  std::unique_ptr<BoardDisplay> _boardTiles;
  std::vector<Mark> _marks;
  std::vector<Spot> _moves;
  size_t _openingMarks = 0;  // the first of `_moves`, scattered before play
  std::vector<LineParams> _scanLines;
  Mark _winningMark = Mark::BLANK;
  bool _crossTurn = false;
  bool _display = false;
  Noughtix::LineBoard _lineBoard;
  Spot _lastVisualSpot;
  Spot _lastPlayedSpot;
};

}  // namespace qm::Noughtix
