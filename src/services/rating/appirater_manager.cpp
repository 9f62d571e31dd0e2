/*
 * Counts calls of Rate against a threshold and opens the popup when the count is due. The counts
 * and flags live in preferences, so the rhythm outlasts a restart. OnStart has to run first,
 * because the popups and the review are reached through the instance it stores.
 */
#include "services/rating/appirater_manager.h"

#include "foundation/config/remote_config_values.h"
#include "foundation/core/log.h"
#include "foundation/settings/sdk_settings.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "services/ads/ad_manager.h"
#include "services/call_if_set.h"
#include "services/rating/google_rate_manager.h"

namespace qm {

void AppiraterManager::OnStart() {
  _instance = *this;
  _googleRate = Get<GoogleRateManager>();
  if (_googleRate) _googleRate->Init();
}

int AppiraterManager::MaxPostponements() {
  // A missing value, or one that is no whole number, becomes -1, which means no limit.
  return WholeNumber(Q4RRemoteConfigValues::number_level_show_rating_max.value_or("")).value_or(-1);
}

void AppiraterManager::Rate() {
  if (!_instance) return;
  if (MaxPostponements() == 0) {
    // A limit of 0 is stored as if the player had rated, so raising the remote value later does
    // not bring the popup back.
    DataHelper::SetBool(key_rated, true);
    Q4RLog::Info("Never show rate");
  }
  if (DataHelper::GetBool(key_rated, false)) return;

  Q4RAdManager::ResumeFromAds = true;
  const int count = Preferences::GetCount(key_rate) + 1;
  const bool askedBefore = DataHelper::GetBool(key_first_rate, false);
  const int nextRate = Preferences::GetCount(key_next_rate, next_rate);
  // With a first threshold of 5, the popup comes at count 5, then after 2 more calls, then after
  // 3, because the count restarts at 0 and nextRate grows by 1.
  const bool due = count >= (askedBefore ? nextRate : Q4RRemoteConfigValues::number_level_show_rating);
  // Without a connection the count is still saved, so a popup that is due comes with the next call
  // that finds one.
  if (!due || !Device::IsReachable()) return Preferences::SetInt(key_rate, count);

  if (askedBefore) Preferences::SetInt(key_next_rate, nextRate + next_rate_plus);
  DataHelper::SetBool(key_first_rate, true);
  Preferences::SetInt(key_rate, 0);
  ShowRate();
}

void AppiraterManager::ShowRate() {
  if (_instance) _instance->_popup->SetActive(true);
}

void AppiraterManager::Feedback() {
  if (_instance) _instance->_popupfeedback->SetActive(true);
}

void AppiraterManager::OnRate() {
  if (_instance) _instance->RateFunction([] { Links::Open(Q4RSDKSettings::Load().googlePlayLink); });
}

void AppiraterManager::RateFunction(Action onShowFail) {
  if (!_googleRate) return CallIfSet(onShowFail);
  _googleRate->ShowReviewInApp(std::move(onShowFail));
}

}  // namespace qm
