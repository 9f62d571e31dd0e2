#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "games/screw_puzzle/rules/board_shape.h"

namespace qm::ScrewPuzzle {

class Bomb;
class Nail;
class Table;

// A flat body that hangs on the nails that pierce it, by a hinge to each. It is solid all over: a hole is
// only a mark of where a nail may go in again. It stays where it was put until LetGo.
class Board : public Component, public ContactHandler {
 public:
  // How near to a slot a hole has to be for a nail to pass.
  static constexpr float kHoleTolerance = 0.01f;

  Board(Table& table, BoardShape shape);

  void AddHole(Object& hole) { _holes.emplace_back(hole); }
  void AddBomb(Bomb& bomb);

  // Pins the board where the nail is now.
  Hinge& AddJoint(Nail& nail);
  // Takes away the joint to that nail, if there is one.
  void CheckHingeJoin(const Nail& nail);
  // Whether one of its holes lies at that world point.
  bool IsNailPushIn(float x, float y) const;

  // Hands the board over to gravity.
  void LetGo();

  // In the board's own space.
  const BoardShape& Shape() const { return _shape; }
  Body& GetBody() const { return *_body; }
  bool IsLoose() const { return !Get<Hinge>(); }

  void OnCollisionEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;

 private:
  Ref<Table> _table;
  BoardShape _shape;
  Ref<Body> _body;
  std::vector<Ref<Object>> _holes;
  Ref<Bomb> _bomb;
};

}  // namespace qm::ScrewPuzzle
