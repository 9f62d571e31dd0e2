#pragma once

#include "engine/render/text.h"

namespace qm {

// A developer's panel for trying the ad facade and seeing the remote values.
class MainSceneController : public Component {
 public:
  explicit MainSceneController(const Ref<Text>& textcooldowninterstitial)
      : _values(textcooldowninterstitial) {}

  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewarded();
  void ShowRewardedIntertitial();
  void ShowPopupRating() { ShowRewarded(); }

 protected:
  void OnStart() override;

 private:
  Ref<Text> _values;
};

void BuildSdkTestScene();

}  // namespace qm
