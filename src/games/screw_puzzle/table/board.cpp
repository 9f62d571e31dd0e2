/*
 * Gives a board its body and colliders, hangs it on nails and reacts to what it touches. Board and
 * nail know each other: AddJoint enters the board in the nail's list and adds the hinge, and the
 * nail later calls CheckHingeJoin to have it removed. Contacts with the floor or a key are passed
 * on to the table.
 */
#include "games/screw_puzzle/table/board.h"

#include <algorithm>

#include "games/screw_puzzle/table/bomb.h"
#include "games/screw_puzzle/table/names.h"
#include "games/screw_puzzle/table/table.h"

namespace qm::ScrewPuzzle {
namespace {

constexpr float kGravityScale = 3;
constexpr float kLinearDrag = 3;
constexpr float kAngularDrag = 0.1f;

}  // namespace

Board::Board(Table& table, BoardShape shape)
    : _table(table), _shape(std::move(shape)), _body(Add<Body>(BodySettings{.type = BodyType::Kinematic})) {
  // Reads the member, because the parameter has already been moved from.
  for (const Vec2 point : _shape.core)
    Add<CircleCollider>(_shape.radius, point).SetMaterial(Table::kMaterial);
  for (const Polygon& part : _shape.ConvexParts()) Add<PolygonCollider>(part).SetMaterial(Table::kMaterial);
}

void Board::AddBomb(Bomb& bomb) { _bomb = bomb; }

Hinge& Board::AddJoint(Nail& nail) {
  nail.AddBoard(*this);
  return Add<Hinge>(nail.Get<Body>(), ToLocal(nail.WorldPosition()));
}

// Matches by the nail's body and removes one hinge per call, just as AddJoint adds one hinge and
// one list entry.
void Board::CheckHingeJoin(const Nail& nail) {
  const auto hinges = GetAll<Hinge>();
  const auto found = std::ranges::find(hinges, nail.Get<Body>(), &Hinge::Connected);
  if (found != hinges.end()) (*found)->Remove();
}

bool Board::IsNailPushIn(float x, float y) const {
  return std::ranges::any_of(_holes, [&](const Ref<Object>& hole) {
    return glm::distance(hole->WorldPosition(), Vec2(x, y)) <= kHoleTolerance;
  });
}

void Board::LetGo() {
  _body->Configure(
      {.gravityScale = kGravityScale, .linearDamping = kLinearDrag, .angularDamping = kAngularDrag});
}

void Board::OnCollisionEnter(const Contact& contact) {
  // A nail carries no Board component, so touching one does not set the bomb off.
  if (_bomb && contact.other->Get<Board>()) _bomb->Trigger();
}

void Board::OnTriggerEnter(const Contact& contact) {
  if (contact.other->Tag() == kFloorTag) {
    _table->DestroyBoard(*this);
  } else if (contact.other->Tag() == kKeyTag) {
    _table->UnlockSlot();
    contact.other->Destroy();
  }
}

}  // namespace qm::ScrewPuzzle
