#pragma once

#include "engine/engine.h"
#include "games/tic_tac_toe/widgets/juicy_button.h"

namespace qm::Noughtix {

class TTTGameMode;

struct PowerupView {
  Ref<JuicyButton> button;
  Ref<Object> countBg;
  Ref<Text> amount;
  Ref<Object> refill;  // the badge that offers an ad
};

// Undo and hint. A use costs one from the player's stock; with none left, a rewarded ad buys that one use.
class TTTPowerups : public Component {
 public:
  TTTPowerups(const PowerupView& undo, const PowerupView& hint);

  void Undo();
  void Hint();
  void UpdateUndosAndHints();
  // The stock is never refilled here; whoever adds to it calls the last two.
  void RefillUndos() {}
  void RefillHints() {}
  void RewardUndos() { UpdateUndosAndHints(); }
  void RewardHints() { UpdateUndosAndHints(); }
  bool IsUndoAvailable() const;
  bool IsHintAvailable() const;

  JuicyButton& UndoButton() const { return *_undo.button; }
  JuicyButton& HintButton() const { return *_hint.button; }

  Ref<TTTGameMode> GameMode;

 protected:
  void OnStart() override { UpdateUndosAndHints(); }
  void Update() override;

 private:
  void Spend(int& count, const char* adPlace, Action use);
  void DoUndo();
  void DoHint();

  PowerupView _undo;
  PowerupView _hint;
};

}  // namespace qm::Noughtix
