// The part of FirebaseManager that fetches the remote values and mirrors them.

#include <fmt/format.h>

#include "adapters/suite/firebase_manager.h"
#include "foundation/config/remote_config_values.h"
#include "foundation/core/log.h"
#include "foundation/settings/service_settings.h"
#include "services/call_if_set.h"

namespace qm {
namespace {

using Services = Q4RRemoteConfigValues;
using Games = GameRemoteConfigValues;

constexpr auto kCategory = Q4RFunctionLogs::Firebase;
constexpr std::chrono::seconds kAlwaysFetch{0};
// The lowest timing accepted: 1 passes, while 0 and negative values are refused.
constexpr int64_t kShortestTiming = 1;  // seconds

// Passes a value through the preference of its key, which keeps only the low 32 bits of a number.
class Mirror {
 public:
  explicit Mirror(const SuiteRemoteConfig& config) : _config(config) {}

  // Returns what the preference holds after the write, not what was fetched. A fetched 4294967301,
  // which is 2^32 + 5, comes back as 5.
  int64_t Long(const RemoteKey& key) const {
    DataHelper::SetLong(key(), _config.GetValue(key()).AsLong());
    return DataHelper::GetLong(key(), 0);
  }

  bool Bool(const RemoteKey& key, bool fallback) const {
    DataHelper::SetBool(key(), _config.GetValue(key()).AsBool());
    return DataHelper::GetBool(key(), fallback);
  }

  // A value below `floor` is refused: the one in use stays, and the preference mirrors it.
  void AtLeast(const RemoteKey& key, int64_t floor, int64_t& inUse) const {
    // The floor is tested after the narrowing: 4294967296 has become 0 by now and fails a floor of
    // 1.
    const int64_t fetched = Long(key);
    if (fetched >= floor) {
      inUse = fetched;
    } else {
      // Long has already stored the refused value, so it must be overwritten. With 10 in use and 0
      // fetched, the preference goes to 0 and then back to 10.
      DataHelper::SetLong(key(), inUse);
    }
  }

  std::string String(const RemoteKey& key, const std::string& fallback) const {
    DataHelper::SetString(key(), _config.GetValue(key()).text);
    return DataHelper::GetString(key(), fallback);
  }

 private:
  // Held by reference, so the configuration must outlive the mirror. SetValueRemoteConfig keeps
  // its mirror as a local for that one pass.
  const SuiteRemoteConfig& _config;
};

// Takes a value of whatever type fmt can print, since both the music id, a string, and the numeric
// timings go through here.
void LogGameValue(const RemoteKey& key, const auto& value) {
  Q4RLog::Info(fmt::format("GameRemoteConfigValues.{}: {}", key.name, value), kCategory);
}

}  // namespace

// Gives the service keys the values from the local settings, to be used until the server supplies
// others. The game timings and the music id get no default here. Initialization counts as complete
// only when the defaults are in place.
void FirebaseManager::SetDefaultRemoteConfigValues() {
  const auto& settings = Q4RServiceSettings::Load();
  // Defaults travel as text whatever their type: a number 3 becomes "3" and a bool becomes "true"
  // or "false".
  const auto entry = [](const RemoteKey& key, auto value) {
    return std::pair(key(), ConfigValue{fmt::to_string(value)});
  };
  Suite().RemoteConfig().SetDefaults(
      {entry(Services::key_number_level_show_interstitialads, settings.number_level_show_interstitialads),
       entry(Services::key_cooldown_between_show_interstitial, settings.cooldown_between_show_interstitial),
       entry(Services::key_cooldown_between_show_rewardedvideo, settings.cooldown_between_show_rewardedvideo),
       entry(Services::key_number_level_show_rating, settings.number_level_show_rating),
       entry(Services::key_show_fps, settings.show_fps)},
      Guard([this](const SuiteTask& /*task*/) {
        // Set before the handler is called, so that code run from the handler already sees the
        // initialized state.
        _firebaseInitialized = true;
        OnInitializeFirebaseComplete();
      }));
}

// First step of the chain that ends in OnRemoteConfigValuesReceived: fetch, then FetchComplete,
// then activation.
void FirebaseManager::FetchDataAsync() {
  Suite().RemoteConfig().Fetch(kAlwaysFetch, Guard([this](const SuiteTask& task) { FetchComplete(task); }));
}

// The task's state decides only what is logged. What happens next depends on LastFetch, so a
// canceled or faulted task still goes through the checks below.
void FirebaseManager::FetchComplete(const SuiteTask& task) {
  if (task.state == SuiteTask::State::Canceled) Q4RLog::Warning("Fetch canceled.", kCategory);
  if (task.state == SuiteTask::State::Faulted) Q4RLog::Error("Fetch encountered an error.", kCategory);

  const FetchInfo info = Suite().RemoteConfig().LastFetch();
  if (info.status == FetchInfo::Status::Success) {
    // Fetched values take effect only once activated, so the flag and the notification wait for
    // that callback. Doing either right after the fetch would let readers pick up the previous
    // values.
    Suite().RemoteConfig().Activate(Guard([this](const SuiteTask& /*task*/) {
      _remoteConfigValuesReceived = true;
      OnRemoteConfigValuesReceived();
    }));
  } else if (info.status == FetchInfo::Status::Pending) {
    // Neither this nor the failures below start another fetch. They leave
    // _remoteConfigValuesReceived as it was.
    Q4RLog::Warning("Latest Fetch call still pending.", kCategory);
  } else if (info.failureReason == FetchInfo::FailureReason::Throttled) {
    Q4RLog::Warning("Fetch throttled until " + info.throttledUntil, kCategory);
  } else if (info.failureReason == FetchInfo::FailureReason::Error) {
    Q4RLog::Error("Fetch failed for unknown reason", kCategory);
  }
}

// Copies the configuration's current values into the static fields, each by way of its preference.
// The service values are taken as they come; the four game timings must also reach
// kShortestTiming, or the field keeps its present value.
void FirebaseManager::SetValueRemoteConfig() {
  const Mirror mirror(Suite().RemoteConfig());
  Services::number_level_show_interstitialads = mirror.Long(Services::key_number_level_show_interstitialads);
  Services::cooldown_between_show_interstitial =
      mirror.Long(Services::key_cooldown_between_show_interstitial);
  Services::cooldown_between_show_rewardedvideo =
      mirror.Long(Services::key_cooldown_between_show_rewardedvideo);
  Services::number_level_show_rating = mirror.Long(Services::key_number_level_show_rating);
  // Kept as text, unlike the other rating threshold, so its fallback is the string "-1" and not a
  // number.
  Services::number_level_show_rating_max = mirror.String(Services::key_number_level_show_rating_max, "-1");
  Services::show_fps = mirror.Bool(Services::key_show_fps, false);
  Services::submit_second_lowrating = mirror.Bool(Services::key_submit_second_lowrating, true);

  Games::music_id_bg_home = mirror.String(Games::key_music_id_bg_home, "");
  LogGameValue(Games::key_music_id_bg_home, Games::music_id_bg_home);

  // A timing below one second would fire challenges without pause and play timed turns by itself.
  const auto timing = [&mirror](const RemoteKey& key, int64_t& value) {
    mirror.AtLeast(key, kShortestTiming, value);
    // Logged after the check, so the log shows the value kept, not one that was refused.
    LogGameValue(key, value);
  };
  timing(Games::key_tictactoe_cooldown_wait_accept_opponent_rematch,
         Games::tictactoe_cooldown_wait_accept_opponent_rematch);
  timing(Games::key_tictactoe_challenge_cooldown_wait_accept_opponent,
         Games::tictactoe_challenge_cooldown_wait_accept_opponent);
  timing(Games::key_tictactoe_challenge_cooldown_show_popup, Games::tictactoe_challenge_cooldown_show_popup);
  timing(Games::key_tictactoe_campaign_cooldown_wait_player_think,
         Games::tictactoe_campaign_cooldown_wait_player_think);
}

// A lighter fetch than FetchDataAsync: it neither sets _remoteConfigValuesReceived nor calls
// OnRemoteConfigValuesReceived. `onComplete` runs whether the fetch succeeds or fails, and at
// once, within this call, when the dependencies are unavailable.
void FirebaseManager::FecthValue(Action onComplete) {
  if (!_dependenciesAvailable) return CallIfSet(onComplete);
  Suite().RemoteConfig().Fetch(kAlwaysFetch, Guard([onComplete](const SuiteTask& /*task*/) {
                                 SuiteRemoteConfig& config = Suite().RemoteConfig();
                                 // Activation gets no callback and `onComplete` does not wait for
                                 // it. To a caller, completion means that the fetch has ended, not
                                 // that the new values are in use.
                                 if (config.LastFetch().status == FetchInfo::Status::Success)
                                   config.Activate({});
                                 CallIfSet(onComplete);
                               }));
}

// Sets a default on this device and sends nothing to the server. An activated server value for the
// same key takes precedence over it.
void FirebaseManager::RemoteSetValue(const std::string& key, ConfigValue value) {
  Suite().RemoteConfig().SetDefaults({{key, std::move(value)}}, {});
}

}  // namespace qm
