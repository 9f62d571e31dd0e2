/*
 * Lets game code report what happens through static calls and lets trackers listen through static
 * events, so that neither side has to know the other. A call leads to the event further down that
 * takes the same arguments, and the event hands them to its subscribers. Overloads part ways
 * there: the two LogEventLevelCompleted belong to actLogEventLevelCompleted and
 * actLogEventLevelWaveCompleted. LogEventRevenueAdsIronsource has no event in that list. Since
 * calls and events are static, there is one set for the whole program and no object to create.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "providers/analytics_parameter.h"
#include "services/analytics/event_names.h"

namespace qm {

// A reference is enough for LogEventRevenueAdsIronsource, so the members are not needed here. Code
// that reads an impression has to include the full definition.
struct AdImpression;

// The values run from 0 for COIN to 4 for DOLLAR in the order written, so a currency added at the
// end leaves the other numbers as they are.
enum class eNumVirtualCurrencyName { COIN, GOLD, DIAMOND, RUBY, DOLLAR };

// The one door for analytics events. Each operation raises the event of its own name, to which the trackers
// that are switched on have subscribed. Whatever a tracker throws is dropped, so logging never fails.
class Q4RAnalyticsManager : public AnalyticsEventNames {
 public:
  // `name` is given the configured prefix.
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
  // The method's name picks the value's type, and each type has an event of its own. Where int has
  // 32 bits it ends at 2,147,483,647, so a total of 3,000,000,000 has to go through the Long
  // method.
  static void LogEventWithParameterInt(const std::string& name, const std::string& parameterName, int value);
  static void LogEventWithParameterLong(const std::string& name, const std::string& parameterName,
                                        int64_t value);
  static void LogEventWithParameterDouble(const std::string& name, const std::string& parameterName,
                                          double value);
  static void LogEventWithParameterString(const std::string& name, const std::string& parameterName,
                                          const std::string& value);

  // So is the argument of these three.
  static void LogEventSignUp(const std::string& email);
  static void LogEventLogin(const std::string& email);
  static void LogEventSceneOpen(const std::string& sceneName);

  // The rest pass their arguments on as they are.
  static void LogEventTutorialBegin();
  static void LogEventTutorialCompleted();
  static void LogEventAppOpen();
  static void LogEventPostScore(int score, const std::string& level, const std::string& character);
  static void LogEventCharacterLevelUp(const std::string& level, const std::string& character);
  static void LogEventLevelStart(const std::string& level, int64_t currentGold);
  static void LogEventLevelCompleted(const std::string& level, int64_t seconds);
  // The wave makes this a separate event that takes level, wave and seconds. A tracker that
  // listens to actLogEventLevelCompleted alone does not hear of it. The two LogEventLevelFail are
  // split in the same way.
  static void LogEventLevelCompleted(const std::string& level, const std::string& wave, int64_t seconds);
  static void LogEventLevelFail(const std::string& level, int64_t failCount);
  static void LogEventLevelFail(const std::string& level, const std::string& wave, int64_t failCount);
  static void LogEventLevelAchieved(const std::string& level, int64_t score);
  static void LogEventEarnVirtualCurrency(const std::string& source, int64_t value,
                                          eNumVirtualCurrencyName currency);
  static void LogEventSpentVirtualCurrency(const std::string& itemName, int64_t value,
                                           eNumVirtualCurrencyName currency);
  static void LogEventUnlockAchievement(const std::string& achievementId);
  // With a level the event is actLogEventUnlockAchievementLevel, which takes two texts, and not
  // actLogEventUnlockAchievement.
  static void LogEventUnlockAchievement(const std::string& contentId, const std::string& level);

  static void LogEventRewardAdLoadSuccess(const std::string& placement);
  static void LogEventRewardAdLoadFail(const std::string& placement);
  static void LogEventRewardAdShow(const std::string& placement);
  static void LogEventRewardAdShowSuccess(const std::string& placement);
  static void LogEventRewardAdShowFail(const std::string& placement);
  static void LogEventRewardAdClick(const std::string& placement);
  static void LogEventRewardAdComplete(const std::string& placement);
  // Interstitials have the same steps as reward ads, except that there is no call for completion.
  static void LogEventInterstitialAdLoadSuccess(const std::string& placement);
  static void LogEventInterstitialAdLoadFail(const std::string& placement);
  static void LogEventInterstitialAdShow(const std::string& placement);
  static void LogEventInterstitialAdShowSuccess(const std::string& placement);
  static void LogEventInterstitialAdShowFail(const std::string& placement);
  static void LogEventInterstitialAdClick(const std::string& placement);

  static void LogEventRatingShow();
  static void LogEventRatingSubmit();
  static void LogEventRatingLater();
  static void ResetAnalyticsData();

  // Reports a paid impression to the backend suite and to attribution, as far as they are switched on.
  static void LogEventRevenueAdsIronsource(const AdImpression& impression);

  // For the trackers.
  using Name = const std::string&;
  // Handlers get the text by reference. One that keeps it for later, say in a queue, needs its own
  // copy, because the caller's string may be gone once the call returns. The click on an
  // interstitial is actLogEventInterstitialClick, without the "Ad" that its siblings have.
  static inline Event<Name> actLogEvent, actLogEventSignUp, actLogEventLogin, actLogEventSceneOpen,
      actLogEventUnlockAchievement, actLogEventRewardAdLoadSuccess, actLogEventRewardAdLoadFail,
      actLogEventRewardAdShow, actLogEventRewardAdShowSuccess, actLogEventRewardAdShowFail,
      actLogEventRewardAdClick, actLogEventRewardAdComplete, actLogEventInterstitialAdLoadSuccess,
      actLogEventInterstitialAdLoadFail, actLogEventInterstitialAdShow, actLogEventInterstitialAdShowSuccess,
      actLogEventInterstitialAdShowFail, actLogEventInterstitialClick;
  static inline Event<Name, const AnalyticsParameters&> actLogEventWithParameter;
  static inline Event<Name, Name, int> actLogEventWithParameterInt;
  // In the two wave events the first text is the level and the second the wave.
  static inline Event<Name, Name, int64_t> actLogEventWithParameterLong, actLogEventLevelWaveCompleted,
      actLogEventLevelWaveFail;
  static inline Event<Name, Name, double> actLogEventWithParameterDouble;
  static inline Event<Name, Name, Name> actLogEventWithParameterString;
  static inline Event<> actLogEventTutorialBegin, actLogEventTutorialCompleted, actLogEventAppOpen,
      actLogEventRatingShow, actLogEventRatingSubmit, actLogEventRatingLater, actResetAnalyticsData;
  static inline Event<int, Name, Name> actLogEventPostScore;
  static inline Event<Name, Name> actLogEventCharacterLevelUp, actLogEventUnlockAchievementLevel;
  static inline Event<Name, int64_t> actLogEventLevelStart, actLogEventLevelCompleted, actLogEventLevelFail,
      actLogEventLevelAchieved;
  static inline Event<Name, int64_t, eNumVirtualCurrencyName> actLogEventEarnVirtualCurrency,
      actLogEventSpentVirtualCurrency;
};

}  // namespace qm
