#pragma once

#include <vector>

#include "games/screw_puzzle/table/board.h"

namespace qm::ScrewPuzzle {

// A screw. It holds the boards it pierces, and is in the way of all others.
class Nail : public Component {
 public:
  explicit Nail(Table& table);

  void AddBoard(Board& board) { boards.emplace_back(board); }
  // Releases every board it holds.
  void OnMove();
  void DestroyNail();
  // Shows it picked or put down, with the sound and the effect of either.
  void SelectNail(bool isSelect);

  std::vector<Ref<Board>> boards;

 private:
  Ref<Table> _table;
  Ref<Image> _render;
};

}  // namespace qm::ScrewPuzzle
