/*
 * Reads the pointer every frame and sends a press either to the wall or, over the interface, to
 * the tutorial's check. TapWall finds the slot and the ad cover under the point, and TapSlot picks
 * a nail or asks the game to move the picked one. `_selectingSlot` carries the pick from one tap
 * to the next.
 */
#include "games/screw_puzzle/touch_manager.h"

#include "games/screw_puzzle/progress.h"
#include "games/screw_puzzle/table/effects.h"
#include "games/screw_puzzle/table/names.h"
#include "services/ads/ad_manager.h"

namespace qm::ScrewPuzzle {

void TouchManager::Update() {
  // The power-up may have destroyed the picked nail.
  if (_selectingSlot && !_selectingSlot->GetNail()) _selectingSlot = nullptr;
  if (!Input::Pressed()) return;

  if (!Input::IsOverUi(Input::PointerScreen())) {
    TapWall(Input::PointerWorld());
  } else if (IsTutorialLevel()) {
    // The button acts on its own; the tutorial only has to see that it was pressed.
    const auto button = Input::Raycast(Input::PointerScreen()).front()->GetInParents<ButtonCustom>();
    if (button) _game->CheckTutorial(button->Obj());
  }
}

void TouchManager::TapWall(Vec2 point) {
  Ref<Slot> slot;
  Ref<Object> adCover;
  for (const Ref<Collider>& collider : Physics::OverlapPoint(point)) {
    if (!slot) slot = collider->Get<Slot>();
    if (collider->Tag() == kAdTag) adCover = collider->Obj();
  }
  // A slot that the tutorial turns down ends the tap, even if an ad cover lies there too.
  if (slot && !_game->CheckTutorial(slot->Obj())) return;

  if (adCover) {
    const auto uncover = [adCover] {
      effects::Sparkle(adCover->WorldPosition());
      adCover->Destroy();
    };
    Q4RAdManager::ShowRewarded(adCover->Guard(uncover), "ScrewPuzzleAdHole");
  } else if (slot) {
    TapSlot(*slot);
  }
}

void TouchManager::TapSlot(Slot& slot) {
  if (!_selectingSlot) {
    if (slot.IsCanSelect()) Pick(slot);
  } else if (_game->MoveNail(*_selectingSlot, slot)) {
    // The move has already put the nail down, so the pick is simply forgotten.
    _selectingSlot = nullptr;
  } else if (slot.IsCanSelect() && slot.CheckBoards().open) {
    // The move failed, so a tap on another free nail changes the pick. A tap on the picked slot
    // itself also lands here if no board blocks it, and its nail ends up picked again.
    _selectingSlot->SelectNail(false);
    Pick(slot);
  }
}

void TouchManager::Pick(Slot& slot) {
  _selectingSlot = slot;
  slot.SelectNail(true);
}

}  // namespace qm::ScrewPuzzle
