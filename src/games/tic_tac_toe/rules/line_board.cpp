/*
 * Covers a square board with lines and turns their zones into ranked moves. Init and then Create
 * must run before marks are played. Every tile knows the lines through it, so PlayMark refreshes
 * just those, and the finders add up the positions of all lines into one score per cell, which
 * Best cuts down to the leaders.
 */
#include "games/tic_tac_toe/rules/line_board.h"

#include <algorithm>

#include "games/tic_tac_toe/rules/game_board.h"

namespace qm::Noughtix {

void LineTile::AddLine(int line) {
  if (std::ranges::find(Lines, line) == Lines.end()) Lines.push_back(line);
}

void LineBoard::Init(const GameBoard& board) {
  _boardWidth = board.BoardWidth();
  _winLength = board.WinningLength;
}

void LineBoard::Create() {
  _lineTiles.clear();
  _lines.clear();
  for (int row = 0; row < _boardWidth; ++row) {
    for (int col = 0; col < _boardWidth; ++col) _lineTiles.emplace_back().Init(row, col);
  }
  // The tiles must all exist by now, as each new line is entered in the tiles it crosses.
  GenerateLines(_boardWidth, _winLength);
}

void LineBoard::GenerateLines(int boardWidth, int winLength) {
  using enum LineDirection;
  for (int col = 0; col < boardWidth; ++col) {
    GenerateOneLine(0, col, winLength, boardWidth, Horizontal);
    GenerateOneLine(0, col, winLength, boardWidth, Diagonal);
  }
  for (int row = 0; row < boardWidth; ++row) {
    GenerateOneLine(row, 0, winLength, boardWidth, Vertical);
    GenerateOneLine(row, 0, winLength, boardWidth, InverseDiagonal);
    // Row 0 is left out because the loop over the top row has already made the diagonal from that
    // corner. The last loop starts at column 1 for the same reason. A 3x3 board gets 16 lines: 3
    // down, 3 across and 5 for each diagonal direction.
    if (row > 0) GenerateOneLine(row, 0, winLength, boardWidth, Diagonal);
  }
  for (int col = 1; col < boardWidth; ++col) {
    GenerateOneLine(boardWidth - 1, col, winLength, boardWidth, InverseDiagonal);
  }
}

void LineBoard::GenerateOneLine(int row, int col, int winLength, int boardWidth, LineDirection direction) {
  const Spot step = LineDirectionsVectors::Of(direction);
  LineParams params;
  if (!Line::CheckPossibleLine(row, col, winLength, boardWidth, step.row, step.column, params)) return;
  _lines.emplace_back(params, winLength);
  // Tiles hold indices, not pointers, since the vector may move its lines as it grows.
  AddLineToTiles(static_cast<int>(_lines.size()) - 1);
}

void LineBoard::AddLineToTiles(int line) {
  for (int k = 0; k < _lines[line].Params.MaxLength; ++k) {
    _lineTiles[_lines[line].GetPosLinear(k, _boardWidth)].AddLine(line);
  }
}

void LineBoard::PlayMark(int row, int col, int mark) {
  LineTile& tile = _lineTiles[row * _boardWidth + col];
  tile.Marked = mark != kNobody;
  for (int index : tile.Lines) {
    Line& line = _lines[index];
    // Only lines along a row have an XRate of 0 and need the column. On a rising diagonal from row
    // 2, row 0 gives (0 - 2) / -1 = 2.
    line.PlayAt(line.Params.XRate != 0 ? line.GetIndexFromX(row) : line.GetIndexFromY(col), mark);
  }
}

std::vector<int> LineBoard::GetWinZoneBestMoves(bool crosses, float maxDiff) const {
  return BestInZone(crosses ? &Line::WinZoneX : &Line::WinZoneO, maxDiff);
}

std::vector<int> LineBoard::GetDangerZoneBestMoves(bool crosses, float maxDiff) const {
  return BestInZone(crosses ? &Line::DangerZoneX : &Line::DangerZoneO, maxDiff);
}

std::vector<int> LineBoard::GetExpansionBestMoves(bool crosses, float maxDiff) const {
  return BestInZone(crosses ? &Line::ExpansionZoneX : &Line::ExpansionZoneO, maxDiff);
}

std::vector<int> LineBoard::GetBasicBestMoves(float maxDiff) const {
  std::vector<int> scores(_lineTiles.size());
  for (const Line& line : _lines) {
    if (!line.Winnable()) continue;
    for (int k = 0; k < line.Params.MaxLength; ++k) {
      // Adds 0, 1 or 2 per line. The flags outlast a mark that is taken back, so such a line goes
      // on scoring.
      scores[line.GetPosLinear(k, _boardWidth)] += line.ContainsX + line.ContainsY;
    }
  }
  return Best(scores, maxDiff);
}

std::vector<int> LineBoard::BestInZone(Line::Zone Line::*zone, float maxDiff) const {
  std::vector<int> scores(_lineTiles.size());
  for (const Line& line : _lines) {
    // A position listed for several windows scores once for each, which favours cells that serve
    // several runs.
    for (int k : line.*zone) ++scores[line.GetPosLinear(k, _boardWidth)];
  }
  return Best(scores, maxDiff);
}

std::vector<int> LineBoard::Best(const std::vector<int>& scores, float maxDiff) const {
  std::vector<TileValue> candidates;
  int max = 0;
  for (int position = 0; position < std::ssize(scores); ++position) {
    // Zones hold empty cells only, but the basic scores also cover occupied ones, which must drop
    // out before the maximum is taken.
    if (scores[position] == 0 || _lineTiles[position].Marked) continue;
    candidates.push_back({scores[position], position});
    max = std::max(max, scores[position]);
  }
  std::vector<int> best;
  for (auto [score, position] : candidates) {
    // Needs the final maximum, hence the second pass. Scores of 5, 4 and 2 with a maxDiff of 1
    // keep the first two.
    if (static_cast<float>(max - score) <= maxDiff) best.push_back(position);
  }
  return best;
}

}  // namespace qm::Noughtix
