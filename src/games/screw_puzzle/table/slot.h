#pragma once

#include "games/screw_puzzle/table/nail.h"

namespace qm::ScrewPuzzle {

// A hole in the wall that holds at most one nail. While it is locked it neither gives nor takes one.
class Slot : public Component {
 public:
  // What lies between the slot and the player.
  struct Access {
    bool open = true;    // No board covers it, other than with a hole.
    Ref<Board> through;  // The last of the boards that have a hole here.
  };

  explicit Slot(Table& table);

  bool IsCanSelect() const { return _nail && !_isLock; }
  bool IsCanPush() const { return !_nail && !_isLock; }
  Ref<Nail> GetNail() const { return _nail; }
  Access CheckBoards() const;

  // With `isInit` it is done silently.
  void PushNail(Nail& nail, bool isInit);
  // Moves the nail to `target`, which frees the boards it held. It pins nothing there.
  void TranslateNail(Slot& target);
  void SelectNail(bool isSelect);

  // Locks it under a padlock, or under an ad's cover.
  void AddLockComponent(bool isAd, const Ref<SceneItem>& parent = {});
  void Unlock();

 private:
  Ref<Table> _table;
  bool _isLock = false;
  Ref<Nail> _nail;
  Ref<Object> _lock;
};

}  // namespace qm::ScrewPuzzle
