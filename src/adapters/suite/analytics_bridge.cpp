#include "adapters/suite/analytics_bridge.h"

#include <array>

#include "foundation/helpers/data_helper.h"
#include "providers/backend_suite.h"
#include "providers/providers.h"
#include "services/analytics/analytics_manager.h"

namespace qm {
namespace {

using namespace standard_event;
using namespace standard_parameter;
using Hub = Q4RAnalyticsManager;

SuiteAnalytics& Analytics() { return Providers::Chosen().backendSuite->Analytics(); }

void Send(const std::string& name, const AnalyticsParameters& parameters = {}) {
  Analytics().LogEvent(DataHelper::GetLogEventKey(name), parameters);
}

// Sends the hub event's arguments, in their order, as the parameters of those names.
template <class... Args>
void Forward(const Tracked& owner, Event<Args...>& event, const char* name, auto... parameterNames) {
  event.Subscribe(owner, [=](Args... args) { Send(name, {AnalyticsParameter{parameterNames, args}...}); });
}

// For the events whose caller chose the name, which the hub has prefixed already.
template <class Value>
void ForwardNamed(const Tracked& owner, Event<Hub::Name, Hub::Name, Value>& event) {
  event.Subscribe(owner, [](Hub::Name name, Hub::Name parameterName, Value value) {
    Analytics().LogEvent(name, {{parameterName, value}});
  });
}

void ForwardCurrency(const Tracked& owner, Event<Hub::Name, int64_t, eNumVirtualCurrencyName>& event,
                     const char* name, const char* subjectName) {
  event.Subscribe(owner, [=](Hub::Name subject, int64_t value, eNumVirtualCurrencyName currency) {
    constexpr std::array kNames{"COIN", "GOLD", "DIAMOND", "RUBY", "DOLLAR"};
    Send(name, {{subjectName, subject},
                {kValue, value},
                {kVirtualCurrencyName, kNames.at(static_cast<size_t>(currency))}});
  });
}

// A level's events lead with their number.
void ForwardLevel(const Tracked& owner, Event<Hub::Name, int64_t>& event, const char* name,
                  const char* numberName) {
  event.Subscribe(owner, [=](Hub::Name level, int64_t number) {
    Send(name, {{numberName, number}, {kLevel, level}});
  });
}

void ForwardWave(const Tracked& owner, Event<Hub::Name, Hub::Name, int64_t>& event, const char* name,
                 const char* numberName) {
  event.Subscribe(owner, [=](Hub::Name level, Hub::Name wave, int64_t number) {
    Send(name, {{numberName, number}, {kLevel, level}, {"wave", wave}});
  });
}

void ForwardGameEvents(const Tracked& owner) {
  Forward(owner, Hub::actLogEventSignUp, kSignUp, kMethod);
  Forward(owner, Hub::actLogEventLogin, kLogin, kMethod);
  Forward(owner, Hub::actLogEventTutorialBegin, kTutorialBegin);
  Forward(owner, Hub::actLogEventTutorialCompleted, kTutorialComplete);
  Forward(owner, Hub::actLogEventAppOpen, kAppOpen);
  Forward(owner, Hub::actLogEventSceneOpen, "open_scene", "scene_name");
  Hub::actLogEventPostScore.Subscribe(owner, [](int64_t score, Hub::Name level, Hub::Name character) {
    Send(kPostScore, {{kCharacter, character}, {kLevel, level}, {kScore, score}});
  });
  Hub::actLogEventCharacterLevelUp.Subscribe(owner, [](Hub::Name level, Hub::Name character) {
    Send(kLevelUp, {{kCharacter, character}, {kLevel, level}});
  });
  ForwardLevel(owner, Hub::actLogEventLevelStart, kLevelStart, "current_gold");
  ForwardLevel(owner, Hub::actLogEventLevelCompleted, kLevelEnd, "time_played");
  ForwardWave(owner, Hub::actLogEventLevelWaveCompleted, kLevelEnd, "time_played");
  ForwardLevel(owner, Hub::actLogEventLevelFail, "level_fail", "fail_count");
  ForwardWave(owner, Hub::actLogEventLevelWaveFail, "level_fail", "fail_count");
  ForwardCurrency(owner, Hub::actLogEventEarnVirtualCurrency, kEarnVirtualCurrency, kSource);
  ForwardCurrency(owner, Hub::actLogEventSpentVirtualCurrency, kSpendVirtualCurrency, kItemName);
  Forward(owner, Hub::actLogEventUnlockAchievement, kUnlockAchievement, kAchievementId);
  Forward(owner, Hub::actLogEventUnlockAchievementLevel, kUnlockAchievement, "content_id", "level");
  Forward(owner, Hub::actLogEventRatingShow, "rating_show");
  Forward(owner, Hub::actLogEventRatingSubmit, "rating_submit");
  Forward(owner, Hub::actLogEventRatingLater, "rating_later");
}

void ForwardAdEvents(const Tracked& owner) {
  const auto forward = [&owner](auto& event, const char* name) { Forward(owner, event, name, "placement"); };
  forward(Hub::actLogEventRewardAdLoadSuccess, "ad_reward_load_success");
  forward(Hub::actLogEventRewardAdLoadFail, "ad_reward_load_fail");
  forward(Hub::actLogEventRewardAdShow, "ad_reward_show");
  forward(Hub::actLogEventRewardAdShowSuccess, "ad_reward_show_success");
  forward(Hub::actLogEventRewardAdShowFail, "ad_reward_show_fail");
  forward(Hub::actLogEventRewardAdClick, "ad_reward_click");
  forward(Hub::actLogEventRewardAdComplete, "ad_reward_complete");
  forward(Hub::actLogEventInterstitialAdLoadSuccess, "ad_inter_load_success");
  forward(Hub::actLogEventInterstitialAdLoadFail, "ad_inter_load_fail");
  forward(Hub::actLogEventInterstitialAdShow, "ad_inter_show");
  forward(Hub::actLogEventInterstitialAdShowSuccess, "ad_inter_show_success");
  forward(Hub::actLogEventInterstitialAdShowFail, "ad_inter_show_fail");
  forward(Hub::actLogEventInterstitialClick, "ad_inter_click");
}

}  // namespace

void ForwardHubEventsToSuite(const Tracked& owner) {
  Hub::actLogEvent.Subscribe(owner, [](Hub::Name name) { Analytics().LogEvent(name, {}); });
  Hub::actLogEventWithParameter.Subscribe(owner, [](Hub::Name name, const AnalyticsParameters& parameters) {
    Analytics().LogEvent(name, parameters);
  });
  ForwardNamed(owner, Hub::actLogEventWithParameterInt);
  ForwardNamed(owner, Hub::actLogEventWithParameterLong);
  ForwardNamed(owner, Hub::actLogEventWithParameterDouble);
  ForwardNamed(owner, Hub::actLogEventWithParameterString);
  ForwardGameEvents(owner);
  ForwardAdEvents(owner);
  Hub::actResetAnalyticsData.Subscribe(owner, [] { Analytics().ResetData(); });
}

void LogEventLevelAchieved(const std::string& level, int64_t score) {
  Send("level_achieved", {{kScore, score}, {kLevel, level}});
}

}  // namespace qm
