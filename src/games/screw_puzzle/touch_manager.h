#pragma once

#include "games/screw_puzzle/gameplay_manager.h"

namespace qm::ScrewPuzzle {

// Turns taps into the game's one move: pick a nail, then the slot it goes to. It also serves the ad slot and
// keeps the tutorials' order.
class TouchManager : public Component {
 public:
  explicit TouchManager(GameplayManager& game) : _game(game) {}

  // The slot whose nail is picked.
  Ref<Slot> Picked() const { return _selectingSlot; }

 protected:
  void Update() override;

 private:
  void TapWall(Vec2 point);
  void TapSlot(Slot& slot);
  void Pick(Slot& slot);

  Ref<GameplayManager> _game;
  Ref<Slot> _selectingSlot;
};

}  // namespace qm::ScrewPuzzle
