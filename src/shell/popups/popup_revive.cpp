/*
 * Offers a revive for a rewarded ad while a number counts down. The countdown task decides the
 * outcome: if it runs out, _onEndTime is called, and if the ad pays out while it still runs, it is
 * stopped and _onRevive is called instead. Closing the popup leaves the task running.
 */
#include "shell/popups/popup_revive.h"

#include "services/ads/ad_manager.h"
#include "services/call_if_set.h"
#include "shell/widgets/decor.h"

namespace qm {
namespace {

constexpr int kCountFrom = 5;
constexpr float kNumberPopScale = 2;
constexpr float kNumberPopSeconds = 0.25f;

}  // namespace

void PopupRevive::Show(Action onRevive, Action onEndTime) {
  CheckInstance([=](PopupRevive& popup) {
    popup._onRevive = onRevive;
    popup._onEndTime = onEndTime;
    popup.Appear();
    // An older count would go on to call the new _onEndTime early.
    popup._countdown.Stop();
    popup._countdown = popup.StartRoutine(popup.CountDown());
  });
}

PopupRevive::PopupRevive() : LoadedPopup(Entrance::Animated) {
  Frame("Keep Going?", {880, 980}, theme::kPink);
  theme::CloseButton(*Panel).onClick.Subscribe(*this, &PopupRevive::OnClose);
  theme::Rays(*Panel, "Rays", Place::Center({0, 110}, {560, 560}), theme::kPink.WithAlpha(0.25f));
  Image& heart = theme::Sprite(*Panel, "Heart", Place::Center({0, 110}, {400, 400}), "Art/Result/heart.svg");
  _timeTxt = theme::Label(heart, "Time", Place::Center({0, 6}, {220, 220}), "", theme::Heading(170));
  theme::Label(*Panel, "Description", Place::Center({0, -165}, {760, 80}), "Watch an ad for a second chance",
               theme::Body(44));
  ButtonCustom& revive = theme::TextButton(*Panel, "Revive", Place::Bottom({0, 165}, {560, 170}),
                                           TextConstants::GetIconText(IconText::Ads) + "Revive");
  revive.SetAnimOn(true);
  revive.onClick.Subscribe(*this, &PopupRevive::OnRevive);
}

// Game time stands still behind an ad, and the count with it.
Routine PopupRevive::CountDown() {
  // From 5 down to and including 0 makes six numbers of one second each, so the time is up after
  // about six seconds.
  for (int t = kCountFrom; t >= 0; --t) {
    _timeTxt->SetText(std::to_string(t));
    _timeTxt->SetScale(kNumberPopScale);
    TweenScale(_timeTxt, 1, kNumberPopSeconds).Ease(Ease::InSine);
    co_await Seconds(1);
  }
  Disappear();
  CallIfSet(_onEndTime);
}

void PopupRevive::OnRevive() {
  // The copied handle ties the ad to the count it was started under. If that count has ended or a
  // new Show has replaced it, the reward does nothing. Otherwise, stopping it first keeps
  // _onEndTime from following the revive.
  Q4RAdManager::ShowRewarded(Guard([this, countdown = _countdown] {
    if (!countdown.Running()) return;
    countdown.Stop();
    CallIfSet(_onRevive);
    Disappear();
  }));
}

}  // namespace qm
