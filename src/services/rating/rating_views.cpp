/*
 * Turns the button presses of the rating popup and the feedback form into stored outcomes.
 * Pressing a star sets the rating, and submitting it either ends the asking or opens the form;
 * putting it off counts towards the limit from AppiraterManager. The rated flag set here is the
 * one that AppiraterManager::Rate checks before it asks again.
 */
#include "services/rating/rating_views.h"

#include <fmt/format.h>

#include "foundation/config/remote_config_values.h"
#include "foundation/core/log.h"
#include "foundation/helpers/os_helper.h"
#include "foundation/settings/sdk_settings.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/rating/appirater_manager.h"

namespace qm {
namespace {

constexpr float kPopSeconds = 0.15f;
constexpr int kHighestLowRating = 3;

}  // namespace

void RatingPanel::OnCreate() {
  _parts.appIcon->SetPicture(Q4RSDKSettings::Load().StudioAppLogoSprite);
  _parts.gameNameText->SetText("Enjoying " + Device::App().productName);
}

void RatingPanel::OnEnable() {
  _parts.screen->SetScale(0.5f);
  // Unscaled time lets the panel pop in even while the game's time stands still.
  TweenScale(_parts.screen, 1, kPopSeconds).Ease(Ease::OutBack).Unscaled();
}

void RateUsView::OnEnable() {
  Q4RAnalyticsManager::LogEventRatingShow();
  RatingPanel::OnEnable();
  // What is submitted must be what is lit, not the choice of an earlier showing.
  StarButtonPressed(kStars);
}

void RateUsView::EnableStars(bool enable, int count) {
  // Both bounds matter: a count above the number of star objects stops at the last one.
  for (int i = 0; i < count && i < std::ssize(_enabledStars); ++i) _enabledStars[i]->SetActive(enable);
}

void RateUsView::StarButtonPressed(int star) {
  _rateValue = star;
  // The whole row is put out first, so going from 5 to 3 leaves the last two stars dark.
  EnableStars(false, kStars);
  EnableStars(true, star);
}

void RateUsView::RateUsButtonPressed() {
  Q4RAnalyticsManager::LogEventRatingSubmit();
  const bool happy = _rateValue > kHighestLowRating;
  // Ratings of 4 and 5 go to the store. A first rating of 3 or less opens the form; a second one
  // ends the asking, and reaches the store only if submit_second_lowrating is set.
  if (happy || DataHelper::GetBool(AppiraterManager::key_feedback, false)) {
    DataHelper::SetBool(AppiraterManager::key_rated, true);
    if (happy || Q4RRemoteConfigValues::submit_second_lowrating) AppiraterManager::OnRate();
  } else {
    AppiraterManager::Feedback();
    DataHelper::SetBool(AppiraterManager::key_feedback, true);
  }
  SetActive(false);
}

void RateUsView::CloseRateUsScreen() {
  // With a limit of 0 or below, postponements are not counted.
  if (const int max = AppiraterManager::MaxPostponements(); max >= 1) {
    const int count = Preferences::GetCount(AppiraterManager::key_count_click_later) + 1;
    Preferences::SetInt(AppiraterManager::key_count_click_later, count);
    Q4RLog::Info(fmt::format("Click Later Count : {}", count), Q4RFunctionLogs::System);
    // With a limit of 3, the third press stores the rated flag, so Rate stops asking although no
    // rating was given.
    if (count >= max) {
      DataHelper::SetBool(AppiraterManager::key_rated, true);
      Q4RLog::Info("Reach Max Rate", Q4RFunctionLogs::System);
    }
  }
  Q4RAnalyticsManager::LogEventRatingLater();
  SetActive(false);
}

void FeedbackView::OnEnable() {
  RatingPanel::OnEnable();
  // Removes what was typed in an earlier showing.
  _input->SetText({});
  _input->Focus();
}

void FeedbackView::OnSubmit() {
  OSHelper::Mail(Q4RSDKSettings::Load().StudioAppName, _input->GetText());
  SetActive(false);
}

}  // namespace qm
