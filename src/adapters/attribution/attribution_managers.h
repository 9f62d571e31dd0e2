#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/object.h"

namespace qm {

// Starts the chosen Attribution service, and passes it the moments of the analytics hub that it cares about.
class AppsFlyerManager : public Component {
 public:
  static void SentEventTutorialCompletion();
  static void SentEventRewardAdShow(const std::string& placement);
  static void SentEventRewardAdDisplayed(const std::string& placement);
  static void SentEventInterstitialAdShow(const std::string& placement);
  static void SentEventInterstitialAdDisplayed(const std::string& placement);
  static void SentEventLevelAchieved(const std::string& level, int64_t score);

  // What the service reports of the install, when the settings ask for it.
  virtual void onConversionDataSuccess(const std::string& data);
  virtual void onConversionDataFail(const std::string& error);
  virtual void onAppOpenAttribution(const std::string& data);
  virtual void onAppOpenAttributionFailure(const std::string& error);

 protected:
  void OnStart() override;
};

// The place of a second attribution service. It only removes its object while its switch is off.
class AdjustManager : public Component {
 protected:
  void OnStart() override;
};

}  // namespace qm
