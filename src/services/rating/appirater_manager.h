#pragma once

#include "engine/scene/object.h"
#include "platform/per_run.h"

namespace qm {

class GoogleRateManager;

// Decides when to ask for a rating: first after a remotely set number of results, then after two more, three
// more and so on, until the player has rated or has put it off often enough. Without a live instance the
// static operations do nothing.
class AppiraterManager : public Component {
 public:
  // Preference keys.
  static constexpr char key_rated[] = "Rated";
  static constexpr char key_feedback[] = "Feedback";
  static constexpr char key_rate[] = "key_rate_count";
  static constexpr char key_first_rate[] = "key_first_rate";
  static constexpr char key_next_rate[] = "key_next_rate";
  static constexpr char key_count_click_later[] = "key_count_click_later";

  static constexpr int next_rate = 2;
  static constexpr int next_rate_plus = 1;

  AppiraterManager(const Ref<Object>& popup, const Ref<Object>& popupfeedback)
      : _popup(popup), _popupfeedback(popupfeedback) {}

  // Counts one finished level or game, and shows the rating popup when its turn has come.
  static void Rate();
  static void ShowRate();
  static void Feedback();
  // Starts the store's review, or opens the store page.
  static void OnRate();
  // How often the popup may be put off: 0 turns it off, and below 0 there is no limit.
  static int MaxPostponements();

  void RateFunction(Action onShowFail);

 protected:
  void OnStart() override;

 private:
  static inline Ref<AppiraterManager> _instance;
  static inline const PerRun kReset{_instance};

  Ref<Object> _popup;
  Ref<Object> _popupfeedback;
  Ref<GoogleRateManager> _googleRate;
};

}  // namespace qm
