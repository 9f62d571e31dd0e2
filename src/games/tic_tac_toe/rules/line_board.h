#pragma once

#include <vector>

#include "games/tic_tac_toe/rules/line.h"

namespace qm::Noughtix {

class GameBoard;

// A cell and the lines through it, as indices into the line board's list.
struct LineTile {
  void Init(int row, int col) { *this = {row, col}; }
  void AddLine(int line);

  int Row = 0;
  int Col = 0;
  std::vector<int> Lines;
  bool Marked = false;
};

// The AI's view of a board: every straight line with its zones. It ranks the empty cells by how often they
// occur in a zone. Each finder returns the cells (row * width + column, in that order) that score at most
// `maxDiff` below the best; none means that the zone is empty.
class LineBoard {
 public:
  // Takes the board's measures, from which Create builds the tiles and the lines.
  void Init(const GameBoard& board);
  void Create();

  // `mark` is kCross, kNought, or kNobody to take a mark back.
  void PlayMark(int row, int col, int mark);

  std::vector<int> GetWinZoneBestMoves(bool crosses, float maxDiff) const;
  std::vector<int> GetDangerZoneBestMoves(bool crosses, float maxDiff) const;
  std::vector<int> GetExpansionBestMoves(bool crosses, float maxDiff) const;
  // Ranks a cell by the sides that have played on its lines.
  std::vector<int> GetBasicBestMoves(float maxDiff) const;

  const std::vector<Line>& Lines() const { return _lines; }

 private:
  struct TileValue {
    int score;
    int position;
  };

  void GenerateLines(int boardWidth, int winLength);
  void GenerateOneLine(int row, int col, int winLength, int boardWidth, LineDirection direction);
  void AddLineToTiles(int line);
  std::vector<int> BestInZone(Line::Zone Line::*zone, float maxDiff) const;
  std::vector<int> Best(const std::vector<int>& scores, float maxDiff) const;

  int _boardWidth = 0;
  int _winLength = 0;
  std::vector<Line> _lines;
  std::vector<LineTile> _lineTiles;
};

}  // namespace qm::Noughtix
