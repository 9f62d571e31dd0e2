#pragma once

#include "shell/popups/shell_popup.h"

namespace qm::AirHockey {

// The end of a match between two people: who won and by how much, with home and restart.
class PopupDuelResult : public LoadedPopup<PopupDuelResult> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/AirHockey/Popup Duel Result";

  static void Show(int player1Score, int player2Score, Action onRestart);

  PopupDuelResult();

 private:
  void Init(int player1Score, int player2Score);

  Action _onRestart;
  Ref<Text> _title;
  Ref<Image> _mallet;
  Ref<Text> _score;
  Ref<Particles> _confetti;
};

}  // namespace qm::AirHockey
