#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/endless_blocks/rules/shape.h"

namespace qm::Quarnel {

// A careful player who looks one move ahead. It keeps a board and a score of its own, by rules written apart
// from the game's, so that the two can be compared.
class GreedyPlayer {
 public:
  struct Move {
    int slot = 0;
    Cell topLeft;
  };
  using Board = std::vector<std::string>;  // '#' is a block, '.' is free.

  explicit GreedyPlayer(int side) : board(side, std::string(side, '.')) {}

  // The move that leaves the least ragged board; nothing at a dead end.
  std::optional<Move> Choose(std::span<const Shape> tray) const {
    std::optional<Move> best;
    int bestCost = 0;
    for (int slot = 0; slot < std::ssize(tray); ++slot) {
      for (int row = 0; row + tray[slot].rowSize <= Side(); ++row) {
        for (int column = 0; column + tray[slot].columnSize <= Side(); ++column) {
          GreedyPlayer after = *this;
          if (!after.Play(tray[slot], {row, column})) continue;
          // Large shapes are best played while there is room for them.
          const int cost = after.Raggedness() - 5 * static_cast<int>(tray[slot].cells.size());
          if (best && cost >= bestCost) continue;
          best = Move{slot, {row, column}};
          bestCost = cost;
        }
      }
    }
    return best;
  }

  bool Play(const Shape& shape, Cell topLeft) {
    for (Cell cell : shape.cells) {
      char& mark = board[topLeft.row + cell.row][topLeft.column + cell.column];
      if (mark == '#') return false;
      mark = '#';
    }
    const Board full = board;
    int lines = 0;
    for (int i = 0; i < Side(); ++i) {
      std::string column;
      for (const std::string& row : full) column += row[i];
      if (full[i].find('.') == std::string::npos) ++lines, EmptyRow(i);
      if (column.find('.') == std::string::npos) ++lines, EmptyColumn(i);
    }
    score += lines == 1 ? 20 : 40 * lines;
    return true;
  }

  void EmptyRow(int row) { board[row].assign(Side(), '.'); }
  void EmptyColumn(int column) {
    for (std::string& row : board) row[column] = '.';
  }

  Board board;
  int score = 0;

 private:
  int Side() const { return static_cast<int>(board.size()); }

  // Counts against a board its blocks, and the edges between a free cell and a block or the rim.
  int Raggedness() const {
    const auto solid = [this](int row, int column) {
      return row < 0 || column < 0 || row == Side() || column == Side() || board[row][column] == '#';
    };
    int total = 0;
    for (int row = 0; row <= Side(); ++row) {
      for (int column = 0; column <= Side(); ++column) {
        const bool here = solid(row, column);
        total += 3 * here + 2 * (here != solid(row - 1, column)) + 2 * (here != solid(row, column - 1));
      }
    }
    return total;
  }
};

}  // namespace qm::Quarnel
