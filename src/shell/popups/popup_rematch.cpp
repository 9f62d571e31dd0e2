/*
 * Offers a match and turns two buttons and a timer into one yes-or-no callback. Show starts
 * CountDown, which fills in the texts and drains the time bar frame by frame. Accept, Decline and
 * the end of the time all meet in Reply, which closes the popup and then passes the answer on.
 */
#include "shell/popups/popup_rematch.h"

#include "services/call_if_set.h"

namespace qm {

void PopupRematch::Show(PopupRematchType type, Answer onRematch) {
  CheckInstance([=](PopupRematch& popup) {
    popup.Appear();
    popup._onRematch = onRematch;
    // A count left from an earlier offer would otherwise decline this one too soon.
    popup.IECloseCountDown.Stop();
    popup.IECloseCountDown = popup.StartRoutine(popup.CountDown(type));
  });
}

PopupRematch::PopupRematch() : LoadedPopup(Entrance::Animated) {
  _txtTitle = Frame("", {900, 880}, theme::kSky);
  theme::Sprite(*Panel, "Versus", Place::Center({0, 175}, {520, 260}), "Art/Result/versus.svg");
  _txtDescription =
      theme::Label(*Panel, "Description", Place::Center({0, -25}, {780, 90}), "", theme::Ink(52));
  _imgProgress = theme::ProgressBar(*Panel, "Time", Place::Center({0, -120}, {740, 44}), theme::kAmber);
  theme::TextButton(*Panel, "Decline", Place::Bottom({-192, 160}, {356, 156}), "Decline", theme::kCoral)
      .onClick.Subscribe(*this, &PopupRematch::OnClose);
  theme::TextButton(*Panel, "Accept", Place::Bottom({192, 160}, {356, 156}), "Accept")
      .onClick.Subscribe(*this, &PopupRematch::OnRematch);
}

Routine PopupRematch::CountDown(PopupRematchType type) {
  const bool challenge = type == PopupRematchType::Challenge;
  _txtTitle->SetText(challenge ? "Challenge" : "Rematch");
  _txtDescription->SetText(challenge ? "Someone challenge you!" : "Opponent want a rematch!");
  const auto wait =
      static_cast<float>(challenge ? GameRemoteConfigValues::tictactoe_challenge_cooldown_wait_accept_opponent
                                   : GameRemoteConfigValues::tictactoe_cooldown_wait_accept_opponent_rematch);
  _imgProgress->fillAmount = 1;
  // With a wait of 10 seconds, 2.5 seconds gone leave 7.5 and a fill of 0.75. The last frame can
  // push the rest below zero, hence the clamp. A wait of zero or less skips the loop and its
  // division.
  for (float remaining = wait; remaining > 0;) {
    co_await NextFrame();
    remaining -= Time::Delta();
    _imgProgress->fillAmount = Clamp01(remaining / wait);
  }
  Reply(false);
}

void PopupRematch::Reply(bool accepted) {
  if (!_onRematch) return;
  // First, so that an offer which the answer brings on is not closed with this one.
  Disappear();
  CallIfSet(_onRematch, accepted);
}

void PopupRematch::Disappear() {
  // Comes before the base call, which returns early when the popup is not open, so that the count
  // stops in that case too.
  IECloseCountDown.Stop();
  ShellPopup::Disappear();
}

}  // namespace qm
