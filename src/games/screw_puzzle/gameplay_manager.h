#pragma once

#include <deque>

#include "foundation/foundation.h"
#include "games/screw_puzzle/hint_popup.h"
#include "games/screw_puzzle/screw_pin_screen_manager.h"
#include "games/screw_puzzle/table/table.h"

namespace qm::ScrewPuzzle {

// The pieces of the scene that the controller works.
struct GameplayView {
  Ref<ScrewPinScreenManager> screen;
  Ref<HintPopup> hintPopup;
  Ref<HandTutorial> hand;
  Ref<Text> advice;       // What the tutorial wants done.
  Ref<Object> errorRoot;  // Shown in place of a level that cannot be read.
};

// The level controller: the table of the player's current level, with the tutorials, the two power-ups and
// the way to the next level. Every change of level reloads the scene.
class GameplayManager : public Table {
 public:
  static inline Ref<GameplayManager> Instance;

  explicit GameplayManager(const GameplayView& view);

  void Replay();
  void NextLevel();
  // The level has not been raised, so this starts it again.
  void SkipBtn() { NextLevel(); }
  void OnHome();

  // The power-ups: free while they are being taught, then for coins, or for an ad when the coins are short.
  void OpenHint();
  void DestroyNail();

  // Whether the tutorial lets the player tap that object now. Its target counts as done.
  bool CheckTutorial(const Object& tapped);

  Object& SpawnFXNail();
  Object& SpawnHint(const HintData& record);

  void OnNailHandled(Vec2 position) override;
  void OnBoardBlasted(const Board& board, Vec2 bomb) override;

 protected:
  void OnStart() override;
  void OnSetUp() override;
  void OnSlotUnlocked(const Slot& slot) override;
  void FinishGame() override;

 private:
  struct TutorialTarget {
    Ref<Object> object;
    const char* advice;
  };

  Routine FinishSetUp();
  void CaptureHint();
  void FillTutorial();
  void PointHand();
  bool CanAfford() const;
  // The first nail that is not locked in.
  Ref<Nail> NailToDestroy() const;
  void Shatter(const Ref<Nail>& nail);

  static inline const PerRun kReset{Instance};

  GameplayView _view;
  ObjectPool _nailEffects;
  std::deque<TutorialTarget> _tutorialPosition;
  Picture _hintText;
};

}  // namespace qm::ScrewPuzzle
