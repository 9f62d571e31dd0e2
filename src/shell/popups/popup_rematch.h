/*
 * Declares an offer with two static entries that differ in the type they pass to one private Show,
 * and two button handlers that differ in the answer they pass to one private Reply.
 */
#pragma once

#include "shell/popups/shell_popup.h"

namespace qm {

// Chooses the texts and which of the two remote waiting times CountDown uses.
enum class PopupRematchType { InviteRematch = 0, Challenge = 1 };

// A yes-or-no offer of a match, which declines itself when its time bar has run out.
class PopupRematch : public LoadedPopup<PopupRematch> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Rematch/Popup Rematch";

  using Answer = std::function<void(bool accepted)>;
  static void ShowInviteRematch(Answer onRematch) {
    Show(PopupRematchType::InviteRematch, std::move(onRematch));
  }
  static void ShowChallenge(Answer onRematch) { Show(PopupRematchType::Challenge, std::move(onRematch)); }

  PopupRematch();

  void Disappear() override;
  void OnRematch() { Reply(true); }
  void OnClose() { Reply(false); }

 private:
  static void Show(PopupRematchType type, Answer onRematch);
  Routine CountDown(PopupRematchType type);
  void Reply(bool accepted);

  // Gets true from Accept, and false from Decline or the end of the time.
  Answer _onRematch;
  Ref<Text> _txtTitle;
  Ref<Text> _txtDescription;
  Ref<Image> _imgProgress;
  Task IECloseCountDown;
};

}  // namespace qm
