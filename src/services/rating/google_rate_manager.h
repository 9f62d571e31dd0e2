#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "providers/store_review.h"

namespace qm {

// Runs the store's in-app review, with a fallback for when that fails. The store shows its dialog reliably
// only the first time, so every later request runs the fallback as well.
class GoogleRateManager : public Component {
 public:
  static constexpr char google_count_rate[] = "google_count_rate";

  void Init();
  // `onShowFail` runs at most once.
  void ShowReviewInApp(Action onShowFail);

 private:
  void Launch(const Action& fallBack);

  std::shared_ptr<StoreReview> _reviewManager;
  Task _delayedFallback;
};

}  // namespace qm
