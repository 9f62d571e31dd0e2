/*
 * Times play by keeping the second at which the current stretch began. Init starts the first
 * stretch and registers two actions: a game stop turns the time since then into a session record,
 * and a continue moves the start to now.
 */
#include "tybrel/counters/play_time_counter.h"

#include "tybrel/core/guarded.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/settings.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/core/time_utils.h"
#include "tybrel/core/tybrel_host.h"
#include "tybrel/records/records.h"
#include "tybrel/storage/analytic_data.h"

namespace qm {
namespace {

Guarded<int64_t> startTime;

void BeginStretch() { *startTime.Lock() = TybrelTimeUtils::CurrentTimeSec(); }

void OrWarn(const std::function<void()>& step) {
  TybrelLogUtils::Attempt(step, kTybrelMessageColor, LogLevel::Warning);
}

}  // namespace

void PlayTimeCounter::Init() {
  BeginStretch();
  TybrelHost::OnGameStop(Name(), 0, SaveTotalTime);
  TybrelHost::OnGameContinue(Name(), 0, BeginStretch);
}

void PlayTimeCounter::SaveTotalTime() {
  const int played = ILog::Whole(std::chrono::seconds(TybrelTimeUtils::CurrentTimeSec() - *startTime.Lock()));
  TybrelLogUtils::Info("Current session time : " + std::to_string(played), kTybrelMessageColor);
  // A stretch of 5 seconds or less is refused by the record's constructor, which ends here as a
  // warning.
  OrWarn([played] {
    // Built here and not on the thread, so that its numbers are in the store when this stop writes the file.
    const DataWrapper wrapper = VazSessionLog(AnalyticData::MaxLevel.Get(), played, TotalTimeKey).Wrap();
    if (TybrelSettings::Get().collectorHost.empty()) return;
    // The thread needs its own guard, since the outer one cannot catch what is thrown there.
    TybrelThreadUtils::StartThread([wrapper] { OrWarn([&] { wrapper.Send(); }); });
  });
}

}  // namespace qm
