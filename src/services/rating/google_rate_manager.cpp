/*
 * Asks the store for a review flow, launches it, and runs the caller's fallback when either step
 * reports an error. Successful launches are counted in preferences, and that count decides whether
 * the fallback also runs after a success.
 */
#include "services/rating/google_rate_manager.h"

#include "platform/log.h"
#include "platform/preferences.h"
#include "providers/providers.h"
#include "services/call_if_set.h"

namespace qm {
namespace {

constexpr float kFallbackSeconds = 2;

void Fail(const Action& fallBack, const std::string& error) {
  fallBack();
  Log::Error("Failed RequestPlayReviewInfo. Error: " + error);
}

}  // namespace

void GoogleRateManager::Init() { _reviewManager = Providers::Chosen().storeReview; }

void GoogleRateManager::ShowReviewInApp(Action onShowFail) {
  // Copies of this share one holder, which is emptied before the call, so the timer and the
  // callbacks cannot run the action twice.
  const Action fallBack = [once = std::make_shared<Action>(std::move(onShowFail))] {
    CallIfSet(std::exchange(*once, {}));
  };
  _delayedFallback.Stop();
  if (!_reviewManager) return fallBack();

  _reviewManager->RequestFlow(Guard([this, fallBack](const std::optional<std::string>& error) {
    if (error) return Fail(fallBack, *error);
    Launch(fallBack);
  }));
}

void GoogleRateManager::Launch(const Action& fallBack) {
  const int launches = Preferences::GetCount(google_count_rate);
  // From the second launch on, a store that stays silent for two seconds gets the fallback anyway.
  // If the launch ends sooner, its callback stops this timer and runs the fallback itself.
  if (launches > 0) _delayedFallback = After(kFallbackSeconds, fallBack);

  _reviewManager->LaunchFlow(Guard([this, fallBack, launches](const std::optional<std::string>& error) {
    _delayedFallback.Stop();
    if (error) return Fail(fallBack, *error);
    if (launches > 0) fallBack();
    Preferences::SetInt(google_count_rate, launches + 1);
  }));
}

}  // namespace qm
