/*
 * Forwards analytics calls to static events that trackers subscribe to, and swallows what a
 * tracker throws so that reporting cannot interrupt the game. Calls with a free event name, and
 * those for sign-up, login and scenes, go through RaisePrefixed, which first turns the string into
 * a key; the rest hand their arguments to Raise unchanged. Ad revenue takes two paths: a named
 * event like the others, and a direct report to the attribution provider, each only if the
 * settings switch it on.
 */
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "foundation/core/log.h"
#include "foundation/helpers/data_helper.h"
#include "foundation/settings/service_settings.h"
#include "platform/per_run.h"
#include "providers/ad_network.h"
#include "providers/attribution.h"
#include "providers/providers.h"

namespace qm {
namespace {

using Hub = Q4RAnalyticsManager;

// clang-format off
const PerRun kReset{
    Hub::actLogEvent, Hub::actLogEventWithParameter, Hub::actLogEventWithParameterInt,
    Hub::actLogEventWithParameterLong, Hub::actLogEventWithParameterDouble,
    Hub::actLogEventWithParameterString, Hub::actLogEventSignUp, Hub::actLogEventLogin,
    Hub::actLogEventSceneOpen, Hub::actLogEventTutorialBegin, Hub::actLogEventTutorialCompleted,
    Hub::actLogEventAppOpen, Hub::actLogEventPostScore, Hub::actLogEventCharacterLevelUp,
    Hub::actLogEventLevelStart, Hub::actLogEventLevelCompleted, Hub::actLogEventLevelWaveCompleted,
    Hub::actLogEventLevelFail, Hub::actLogEventLevelWaveFail, Hub::actLogEventLevelAchieved,
    Hub::actLogEventEarnVirtualCurrency, Hub::actLogEventSpentVirtualCurrency,
    Hub::actLogEventUnlockAchievement, Hub::actLogEventUnlockAchievementLevel,
    Hub::actLogEventRewardAdLoadSuccess, Hub::actLogEventRewardAdLoadFail, Hub::actLogEventRewardAdShow,
    Hub::actLogEventRewardAdShowSuccess, Hub::actLogEventRewardAdShowFail, Hub::actLogEventRewardAdClick,
    Hub::actLogEventRewardAdComplete, Hub::actLogEventInterstitialAdLoadSuccess,
    Hub::actLogEventInterstitialAdLoadFail, Hub::actLogEventInterstitialAdShow,
    Hub::actLogEventInterstitialAdShowSuccess, Hub::actLogEventInterstitialAdShowFail,
    Hub::actLogEventInterstitialClick, Hub::actLogEventRatingShow, Hub::actLogEventRatingSubmit,
    Hub::actLogEventRatingLater, Hub::actResetAnalyticsData};
// clang-format on

constexpr char kMediationName[] = "ironSource";
// Sent beside the revenue without any conversion, so the impression's amount has to be in dollars
// already.
constexpr char kRevenueCurrency[] = "USD";

// Takes a lambda as well as an event, which lets a caller put the building of arguments inside the
// try. It returns normally either way, so a caller cannot learn that a tracker failed.
void Raise(const auto& event, const auto&... arguments) {
  try {
    event(arguments...);
  } catch (...) {  // NOLINT(bugprone-empty-catch): a tracker's trouble is no concern of the game's.
  }
}

void RaisePrefixed(const auto& event, const std::string& name, const auto&... arguments) {
  // The key is made inside the lambda so that an exception from GetLogEventKey is caught too; as a
  // plain argument to Raise it would be evaluated before the try.
  Raise([&] { event(DataHelper::GetLogEventKey(name), arguments...); });
}

}  // namespace

void Hub::LogEvent(const std::string& name) { RaisePrefixed(actLogEvent, name); }

// Raises a different event from the overload without parameters, even when the list is empty. A
// tracker that wants all named events has to subscribe to both.
void Hub::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  RaisePrefixed(actLogEventWithParameter, name, parameters);
}

// Each typed variant has its own event, so the value arrives in its own type. Only the event name
// becomes a key; the parameter name is passed as given.
void Hub::LogEventWithParameterInt(const std::string& name, const std::string& parameterName, int value) {
  RaisePrefixed(actLogEventWithParameterInt, name, parameterName, value);
}

// For values that a 32-bit int cannot hold, those above 2,147,483,647.
void Hub::LogEventWithParameterLong(const std::string& name, const std::string& parameterName,
                                    int64_t value) {
  RaisePrefixed(actLogEventWithParameterLong, name, parameterName, value);
}

void Hub::LogEventWithParameterDouble(const std::string& name, const std::string& parameterName,
                                      double value) {
  RaisePrefixed(actLogEventWithParameterDouble, name, parameterName, value);
}

void Hub::LogEventWithParameterString(const std::string& name, const std::string& parameterName,
                                      const std::string& value) {
  RaisePrefixed(actLogEventWithParameterString, name, parameterName, value);
}

// The address takes the place of the event name, so trackers receive what GetLogEventKey makes of
// it. The login and scene calls work the same way.
void Hub::LogEventSignUp(const std::string& email) { RaisePrefixed(actLogEventSignUp, email); }

void Hub::LogEventLogin(const std::string& email) { RaisePrefixed(actLogEventLogin, email); }

void Hub::LogEventSceneOpen(const std::string& sceneName) { RaisePrefixed(actLogEventSceneOpen, sceneName); }

void Hub::LogEventTutorialBegin() { Raise(actLogEventTutorialBegin); }

void Hub::LogEventTutorialCompleted() { Raise(actLogEventTutorialCompleted); }

void Hub::LogEventAppOpen() { Raise(actLogEventAppOpen); }

// The level and character go out as given, since Raise applies no GetLogEventKey.
void Hub::LogEventPostScore(int score, const std::string& level, const std::string& character) {
  Raise(actLogEventPostScore, score, level, character);
}

void Hub::LogEventCharacterLevelUp(const std::string& level, const std::string& character) {
  Raise(actLogEventCharacterLevelUp, level, character);
}

void Hub::LogEventLevelStart(const std::string& level, int64_t currentGold) {
  Raise(actLogEventLevelStart, level, currentGold);
}

void Hub::LogEventLevelCompleted(const std::string& level, int64_t seconds) {
  // Logged first and outside Raise, so the line is there even when a tracker then throws.
  Q4RLog::Info(fmt::format("Level Complete : {} \t time : {}", level, seconds));
  Raise(actLogEventLevelCompleted, level, seconds);
}

// The wave argument selects another event, and the level-only one is not raised as well. Wave "3"
// of level "12" reaches only the subscribers of actLogEventLevelWaveCompleted.
void Hub::LogEventLevelCompleted(const std::string& level, const std::string& wave, int64_t seconds) {
  Q4RLog::Info(fmt::format("Level Complete : {} \t wave : {} \t time : {}", level, wave, seconds));
  Raise(actLogEventLevelWaveCompleted, level, wave, seconds);
}

// The number is a count of failures, where the completion calls carry seconds; the log labels it
// timeFail.
void Hub::LogEventLevelFail(const std::string& level, int64_t failCount) {
  Q4RLog::Info(fmt::format("Level Fail : {} \t timeFail : {}", level, failCount));
  Raise(actLogEventLevelFail, level, failCount);
}

void Hub::LogEventLevelFail(const std::string& level, const std::string& wave, int64_t failCount) {
  Q4RLog::Info(fmt::format("Level Fail : {} \t wave : {} \t timeFail : {}", level, wave, failCount));
  Raise(actLogEventLevelWaveFail, level, wave, failCount);
}

void Hub::LogEventLevelAchieved(const std::string& level, int64_t score) {
  Raise(actLogEventLevelAchieved, level, score);
}

void Hub::LogEventEarnVirtualCurrency(const std::string& source, int64_t value,
                                      eNumVirtualCurrencyName currency) {
  // The currency is left out of the log line: 50 earned from "chest" logs "EventEarn_chest : 50".
  // Only the event tells which currency it was.
  Q4RLog::Info(fmt::format("EventEarn_{} : {}", source, value));
  Raise(actLogEventEarnVirtualCurrency, source, value, currency);
}

// The amount keeps the sign the caller gives it; nothing here negates it to mark spending.
void Hub::LogEventSpentVirtualCurrency(const std::string& itemName, int64_t value,
                                       eNumVirtualCurrencyName currency) {
  Raise(actLogEventSpentVirtualCurrency, itemName, value, currency);
}

void Hub::LogEventUnlockAchievement(const std::string& achievementId) {
  Raise(actLogEventUnlockAchievement, achievementId);
}

// The second string selects the level event, and actLogEventUnlockAchievement is not raised with
// it.
void Hub::LogEventUnlockAchievement(const std::string& contentId, const std::string& level) {
  Raise(actLogEventUnlockAchievementLevel, contentId, level);
}

// The rewarded-ad calls are independent of each other: no state is kept and no order is checked,
// so the caller must report each stage itself, once.
void Hub::LogEventRewardAdLoadSuccess(const std::string& placement) {
  Raise(actLogEventRewardAdLoadSuccess, placement);
}

void Hub::LogEventRewardAdLoadFail(const std::string& placement) {
  Raise(actLogEventRewardAdLoadFail, placement);
}

void Hub::LogEventRewardAdShow(const std::string& placement) { Raise(actLogEventRewardAdShow, placement); }

void Hub::LogEventRewardAdShowSuccess(const std::string& placement) {
  Raise(actLogEventRewardAdShowSuccess, placement);
}

void Hub::LogEventRewardAdShowFail(const std::string& placement) {
  Raise(actLogEventRewardAdShowFail, placement);
}

void Hub::LogEventRewardAdClick(const std::string& placement) { Raise(actLogEventRewardAdClick, placement); }

void Hub::LogEventRewardAdComplete(const std::string& placement) {
  Raise(actLogEventRewardAdComplete, placement);
}

// The interstitial stages match the rewarded ones, except that there is no call for completion.
void Hub::LogEventInterstitialAdLoadSuccess(const std::string& placement) {
  Raise(actLogEventInterstitialAdLoadSuccess, placement);
}

void Hub::LogEventInterstitialAdLoadFail(const std::string& placement) {
  Raise(actLogEventInterstitialAdLoadFail, placement);
}

void Hub::LogEventInterstitialAdShow(const std::string& placement) {
  Raise(actLogEventInterstitialAdShow, placement);
}

void Hub::LogEventInterstitialAdShowSuccess(const std::string& placement) {
  Raise(actLogEventInterstitialAdShowSuccess, placement);
}

void Hub::LogEventInterstitialAdShowFail(const std::string& placement) {
  Raise(actLogEventInterstitialAdShowFail, placement);
}

void Hub::LogEventInterstitialAdClick(const std::string& placement) {
  // This event's name lacks the "Ad" that its neighbours carry, which matters when searching for
  // its subscribers.
  Raise(actLogEventInterstitialClick, placement);
}

void Hub::LogEventRatingShow() { Raise(actLogEventRatingShow); }

void Hub::LogEventRatingSubmit() { Raise(actLogEventRatingSubmit); }

void Hub::LogEventRatingLater() { Raise(actLogEventRatingLater); }

// Only tells the trackers to reset; their subscriptions stay in place.
void Hub::ResetAnalyticsData() { Raise(actResetAnalyticsData); }

void Hub::LogEventRevenueAdsIronsource(const AdImpression& impression) {
  using namespace standard_parameter;
  const auto& settings = Q4RServiceSettings::Load();
  // An impression without a revenue is still reported, with the value 0.
  const double revenue = impression.revenue.value_or(0);
  if (settings.Firebase) {
    // Goes through the public LogEvent, so the standard name is turned into a key as well, and
    // every subscriber of actLogEventWithParameter hears it.
    LogEvent(standard_event::kAdImpression, {{kAdPlatform, kMediationName},
                                             {kAdSource, impression.adNetwork},
                                             {kAdFormat, impression.adUnit},
                                             {kAdUnitName, impression.instanceName},
                                             {kLocation, impression.country},
                                             {kCurrency, kRevenueCurrency},
                                             {kValue, revenue}});
  }
  // The place may be empty when start-up has not run. The local copy of the pointer keeps the
  // provider alive through the call.
  if (const auto attribution = Providers::Chosen().attribution; attribution && settings.AppsFlyer) {
    Raise([&] {
      // The same fields carry other labels than in the event above: adUnit is kAdFormat there and
      // "ad_unit" here, instanceName is kAdUnitName there and "ad_type" here. The placement and
      // encryptedCpm go only into this report.
      attribution->ReportAdRevenue({.monetizationNetwork = impression.adNetwork,
                                    .mediationNetwork = kMediationName,
                                    .revenue = revenue,
                                    .currency = kRevenueCurrency,
                                    .extras = {{"monetizationNetwork", impression.adNetwork},
                                               {"country", impression.country},
                                               {"ad_unit", impression.adUnit},
                                               {"ad_type", impression.instanceName},
                                               {"placement", impression.placement},
                                               {"ecpm_payload", impression.encryptedCpm}}});
    });
  }
}

}  // namespace qm
