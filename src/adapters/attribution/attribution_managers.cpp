/*
 * Brings up the attribution service and forwards selected game and ad moments to it.
 * AppsFlyerManager's OnStart sets the service up in a fixed order, then subscribes its static
 * senders to the analytics hub, so game code that reports to the hub needs no knowledge of this
 * service. Install data comes back the other way, through optional listeners that write it to the
 * service's debug log.
 */
#include "adapters/attribution/attribution_managers.h"

#include "foundation/settings/service_settings.h"
#include "providers/attribution.h"
#include "providers/providers.h"
#include "services/analytics/analytics_manager.h"

namespace qm {
namespace {

Attribution& Service() { return *Providers::Chosen().attribution; }

void SendAdEvent(const std::string& name, const std::string& placement) {
  Service().SendEvent(name, {{"placement", placement}});
}

}  // namespace

void AppsFlyerManager::OnStart() {
  const auto& settings = Q4RServiceSettings::Load();
  if (!settings.AppsFlyer) return Destroy();

  // Ties a member function to this object. The handlers are virtual, so a derived class that
  // overrides one receives the call.
  const auto listen = [this](auto method) { return Guard(std::bind_front(method, this)); };
  // Stays empty unless the settings ask for conversion data, and Initialize then gets no listener.
  std::optional<Attribution::ConversionListener> listener;
  if (settings.appsFlyerGetConversionData) {
    // Filled by position: conversion success and failure first, then attribution success and
    // failure.
    listener = {listen(&AppsFlyerManager::onConversionDataSuccess),
                listen(&AppsFlyerManager::onConversionDataFail),
                listen(&AppsFlyerManager::onAppOpenAttribution),
                listen(&AppsFlyerManager::onAppOpenAttributionFailure)};
  }
  // Set before Initialize, so that the debug setting already holds while the service starts.
  Service().SetDebug(settings.appsFlyerIsDebug);
  Service().Initialize(settings.appsFlyerToken, settings.appsFlyeriOSAppId, std::move(listener));
  Service().Start();
  Service().StartAdRevenue();

  using Hub = Q4RAnalyticsManager;
  // Reached only with the switch on, so a removed manager forwards nothing.
  Hub::actLogEventTutorialCompleted.Subscribe(*this, SentEventTutorialCompletion);
  Hub::actLogEventRewardAdShow.Subscribe(*this, SentEventRewardAdShow);
  Hub::actLogEventRewardAdShowSuccess.Subscribe(*this, SentEventRewardAdDisplayed);
  Hub::actLogEventInterstitialAdShow.Subscribe(*this, SentEventInterstitialAdShow);
  Hub::actLogEventInterstitialAdShowSuccess.Subscribe(*this, SentEventInterstitialAdDisplayed);
  Hub::actLogEventLevelAchieved.Subscribe(*this, SentEventLevelAchieved);
}

void AppsFlyerManager::SentEventTutorialCompletion() { Service().SendEvent("af_tutorial_completion", {}); }

void AppsFlyerManager::SentEventRewardAdShow(const std::string& placement) {
  SendAdEvent("af_rewarded_show", placement);
}

// Follows the hub's show-success event, whereas the af_rewarded_show event above follows the show
// request. The interstitial pair is split in the same way.
void AppsFlyerManager::SentEventRewardAdDisplayed(const std::string& placement) {
  SendAdEvent("af_rewarded_displayed", placement);
}

void AppsFlyerManager::SentEventInterstitialAdShow(const std::string& placement) {
  SendAdEvent("af_inters_show", placement);
}

void AppsFlyerManager::SentEventInterstitialAdDisplayed(const std::string& placement) {
  SendAdEvent("af_inters_displayed", placement);
}

void AppsFlyerManager::SentEventLevelAchieved(const std::string& level, int64_t score) {
  // Parameters travel as text, so a score of 1200 is sent as "1200".
  Service().SendEvent("af_level_achieved", {{"af_level", level}, {"af_score", std::to_string(score)}});
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& data) {
  Service().DebugLog("didReceiveConversionData", data);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
  Service().DebugLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& data) {
  Service().DebugLog("onAppOpenAttribution", data);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
  Service().DebugLog("onAppOpenAttributionFailure", error);
}

void AdjustManager::OnStart() {
  if (!Q4RServiceSettings::Load().Adjust) Destroy();
}

}  // namespace qm
