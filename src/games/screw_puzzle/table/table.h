#pragma once

#include <map>
#include <vector>

#include "games/screw_puzzle/rules/level_data.h"
#include "games/screw_puzzle/table/slot.h"

namespace qm::ScrewPuzzle {

// A level's pieces and their physics. It needs nothing but the engine, so the level composer plays on the
// very table that the player gets; GameplayManager adds sound, effects and the course of the game.
class Table : public Component {
 public:
  // Slippery, so that a board slides off a nail unless it really lies on it.
  static constexpr PhysicsMaterial kMaterial{.friction = 0.1f};

  // Puts the boards up at once, and the rest over the next frames. The level must have passed ReadLevel's
  // checks.
  void LoadLevel(LevelData level);
  // Whether everything is in place and the boards hang free.
  bool IsSetUp() const { return _setUp; }

  // Moves a nail to a free slot and pins the board that has a hole there. False when that cannot be done now.
  bool MoveNail(Slot& from, Slot& to);
  // Takes a board out of play; the last one finishes the game. Nothing happens to one that is out already.
  void DestroyBoard(Board& board);
  // Opens the slot that the key belongs to.
  void UnlockSlot();

  Board& SpawnBoard(const BoardData& record);
  Slot& SpawnSlot();
  Nail& SpawnNail();
  Object& SpawnLock(bool isAd);

  // What is still in play, in the order of the level's text.
  const std::vector<Ref<Board>>& Boards() const { return _boards; }
  const std::vector<Ref<Slot>>& Slots() const { return _slots; }
  const std::vector<Ref<Nail>>& Nails() const { return _nails; }

  // The boards that reach into a circle, each once.
  static std::vector<Ref<Board>> BoardsAt(Vec2 point, float radius);
  // The layer of the colliders that are there only for taps to find.
  static int TapLayer() { return Layers::Id("TapTarget"); }

  // For a table that is watched.
  virtual void OnNailHandled(Vec2 /*position*/) {}
  virtual void OnBoardBlasted(const Board& /*board*/, Vec2 /*bomb*/) {}

  LevelData data;
  Ref<Object> levelOb;

 protected:
  virtual void OnSetUp() {}
  virtual void OnSlotUnlocked(const Slot& /*slot*/) {}
  virtual void FinishGame() {}

  std::vector<Ref<Nail>> _nails;

 private:
  Routine IEDelayCheck();
  int EngineLayer(int levelLayer);
  void PlaceKey(const KeyData& record);
  void PlaceSlot(const SlotData& record);

  std::vector<Ref<Board>> _boards;
  std::vector<Ref<Slot>> _slots;
  std::map<int, int> _layers;
  Ref<Slot> _lockSlot;
  bool _setUp = false;
};

}  // namespace qm::ScrewPuzzle
