#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace qm {

enum class HouseAdKind { Rewarded, Interstitial, AppOpen, Banner };

// How one house ad looks. The app supplies these, since only it knows the theme and the games to advertise.
// Game time stands still under a card, so a view animates in real time.
class HouseAdView : public Component {
 public:
  // For a rewarded card, every frame until `secondsLeft` is 0 and the reward is earned.
  virtual void ShowCountdown(float /*secondsLeft*/) {}

  Event<> CloseRequested;
};

// Fills `root`, which covers the screen, with an ad. A banner's view sits on the banner's own object.
using HouseAdBuilder = std::function<HouseAdView&(Object& root, HouseAdKind kind)>;

// The canvas above everything else on which house ads appear: one card at a time, while the scene stands
// still, and the banner.
class HouseAdScreen : public Component {
 public:
  static constexpr float kRewardSeconds = 5;

  static HouseAdScreen& Create(HouseAdBuilder build);
  explicit HouseAdScreen(HouseAdBuilder build) : _build(std::move(build)) {}

  bool ShowsCard() const { return static_cast<bool>(_card); }
  // `onClosed` runs once the scene moves again, and hears whether a rewarded card was watched to its end.
  void ShowCard(HouseAdKind kind, std::function<void(bool watched)> onClosed);
  void SetBannerWanted(bool wanted) { _bannerWanted = wanted; }

  Event<bool> Paused;

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnPause(bool paused) override { Paused(paused); }

 private:
  Ref<HouseAdView> BuildView(std::string name, HouseAdKind kind);
  bool BannerWouldCoverAControl() const;

  HouseAdBuilder _build;
  Ref<HouseAdView> _card;
  Ref<HouseAdView> _banner;
  float _secondsLeft = 0;
  bool _bannerWanted = false;
};

}  // namespace qm
