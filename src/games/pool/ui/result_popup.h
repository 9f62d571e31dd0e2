#pragma once

#include "games/pool/rules/turn.h"
#include "shell/popups/shell_popup.h"

namespace qm::pool {

// The end of a game: whether the table was cleared, and the ways to a new game and home.
class PopupPoolResult : public LoadedPopup<PopupPoolResult> {
 public:
  static constexpr const char* kView = "Prefabs/Popups/Pool/Popup Pool Result";

  PopupPoolResult();

  static void Show(const Shot& lastShot, Action onNewGame);

 private:
  void Init(const Shot& lastShot);

  Action _onNewGame;
  Ref<Text> _title;
  Ref<Image> _mascot;
  Ref<Image> _rays;
  Ref<Text> _verdict;
  Ref<Text> _tally;
  Ref<Particles> _confetti;
};

}  // namespace qm::pool
