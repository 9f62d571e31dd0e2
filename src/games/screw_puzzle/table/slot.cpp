/*
 * Shows a hole in the wall and keeps the nail that sits in it, along with an optional lock. Its
 * trigger lies on the tap layer, where taps can find it. A move asks CheckBoards first, and then
 * TranslateNail hands the nail over to the target.
 */
#include "games/screw_puzzle/table/slot.h"

#include <algorithm>

#include "games/screw_puzzle/rules/dimensions.h"
#include "games/screw_puzzle/table/names.h"
#include "games/screw_puzzle/table/table.h"

namespace qm::ScrewPuzzle {

Slot::Slot(Table& table) : _table(table) {
  SetSize(Vec2(2 * kHeadRadius + 0.04f));
  SetSorting({kSlotDepth});
  SetLayer(Table::TapLayer());
  Add<Image>(art::kSlot);
  Add<CircleCollider>(kTapRadius).SetTrigger();
}

Slot::Access Slot::CheckBoards() const {
  const Vec2 here = WorldPosition();
  Access access;
  // With no board in reach the answer stays open and `through` stays empty. The first board that
  // covers the slot without a hole ends the search.
  for (const Ref<Board>& board : Table::BoardsAt(here, kCoverRadius)) {
    // A hinge under strain gives by more than the hole test allows, but its board still hangs on this nail.
    const bool hangsHere = _nail && std::ranges::count(_nail->boards, board) > 0;
    if (!hangsHere && !board->IsNailPushIn(here.x, here.y)) return {false, {}};
    access.through = board;
  }
  return access;
}

void Slot::PushNail(Nail& nail, bool isInit) {
  _nail = nail;
  nail.SetWorldPosition(WorldPosition());
  if (!isInit) nail.SelectNail(false);
}

void Slot::TranslateNail(Slot& target) {
  // The nail is used unchecked, so the slot must hold one. It already sits at the target when
  // OnMove runs.
  target.PushNail(*_nail, false);
  _nail->OnMove();
  _nail = nullptr;
}

void Slot::SelectNail(bool isSelect) {
  if (_nail) _nail->SelectNail(isSelect);
}

void Slot::AddLockComponent(bool isAd, const Ref<SceneItem>& parent) {
  _isLock = true;
  _lock = _table->SpawnLock(isAd);
  if (parent) _lock->SetParent(parent);
  _lock->SetWorldPosition(WorldPosition());
}

void Slot::Unlock() {
  _isLock = false;
  if (_lock) _lock->Destroy();
}

}  // namespace qm::ScrewPuzzle
