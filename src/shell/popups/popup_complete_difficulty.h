#pragma once

#include "shell/popups/shell_popup.h"

namespace qm {

// Celebrates the last level of a chapter. Its one button leads back to the chapter menu.
class PopupCompleteDifficulty : public LoadedPopup<PopupCompleteDifficulty> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/CompleteDifficulty/Popup Complete Difficulty";

  // The button hands `chapterUnlock` to `onUnlock`.
  static void Show(int chapterUnlock, std::function<void(int)> onUnlock);

  PopupCompleteDifficulty();

  void OnHome();

 private:
  void Init();

  Ref<Particles> _confetti;
  std::function<void(int)> _onUnlock;
  int _chapterUnlock = 0;
};

}  // namespace qm
