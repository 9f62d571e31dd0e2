#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "games/hexa_fall/rules/piece_shape.h"

namespace qm::hexa_fall {

// One removable piece of the tower: a free body that stands only by what lies under it.
class HexanPiece : public Component {
 public:
  // Puts its object where the shape's cells are in the world.
  HexanPiece(const PieceShape& shape, Color color);

  // Breaks it: nothing rests on it from now on, and its object goes once the effect is over. Unlike
  // SceneItem::Destroy, which it hides, this is the player's move.
  void Destroy();
  bool IsBroken() const { return _isDestroy; }

  // Where the middles of its cells are now, in the world.
  std::vector<Vec2> CellCenters() const;

 protected:
  void FixedUpdate() override;

 private:
  std::vector<Vec2> _cellCenters;
  Ref<Body> _body;
  Ref<Collider> _collider;
  Ref<Object> _render;
  Ref<Object> _fxDestroy;
  Ref<Image> _flash;
  bool _isDestroy = false;
};

}  // namespace qm::hexa_fall
