#pragma once

#include "games/screw_puzzle/table/table.h"

namespace qm::ScrewPuzzle {

// Rides on a board, and goes off when that board touches another.
class Bomb : public Component {
 public:
  static constexpr float kBlastRadius = 0.1f;

  explicit Bomb(Table& table);

  // Takes every board under it out of play, whatever its layer.
  void Trigger();

 private:
  Ref<Table> _table;
};

}  // namespace qm::ScrewPuzzle
