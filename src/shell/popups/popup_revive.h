#pragma once

#include "shell/popups/shell_popup.h"

namespace qm {

// Offers a second chance for a rewarded ad while it counts down from five. Every showing answers exactly
// once.
class PopupRevive : public LoadedPopup<PopupRevive> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Revive/Popup Revive";

  // Closing it early does not stop the count: `onEndTime` still comes when the time is up.
  static void Show(Action onRevive, Action onEndTime);

  PopupRevive();

  void OnRevive();
  void OnClose() { Disappear(); }

 private:
  Routine CountDown();

  Action _onRevive;
  Action _onEndTime;
  Ref<Text> _timeTxt;
  Task _countdown;
};

}  // namespace qm
