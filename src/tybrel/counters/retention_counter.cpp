/*
 * Works out at start-up how many local days have passed since the first login and whether today
 * has been counted already. If it has not, a routine on the host retries TrySend every second, and
 * a game stop tries it too. Whichever gets through first queues the record, and the shared state
 * keeps the other from repeating it.
 */
#include "tybrel/counters/retention_counter.h"

#include "tybrel/core/guarded.h"
#include "tybrel/core/time_utils.h"
#include "tybrel/core/tybrel_host.h"
#include "tybrel/storage/info_utils.h"
#include "tybrel/storage/tybrel_data.h"
#include "tybrel/tybrel_main.h"

namespace qm {
using std::chrono::local_days;
namespace {

constexpr const char* LatestLoginDateKey = "LATEST_DATE";
constexpr float kRetrySeconds = 1;

struct State {
  int retention = 0;
  bool changed = false;
  bool sent = false;
};
Guarded<State> state;

}  // namespace

int RetentionCounter::Retention() { return state.Lock()->retention; }
bool RetentionCounter::RetentionChanged() { return state.Lock()->changed; }
Date RetentionCounter::FirstLoginDate() {
  return TybrelTimeUtils::LocalDate(TybrelInfoUtils::Get().FirstLogInDateTime);
}

void RetentionCounter::Init() {
  const local_days first(FirstLoginDate());
  // On the very first start no date is stored, so the second callback runs and this preset stays.
  State found{.changed = true};
  TybrelData::Compute<StoredTime>(
      LatestLoginDateKey,
      [&](StoredTime latest) {
        const Date today = Clock::Today();
        // First login on 1 March and today 4 March give 3. A clock set back before the first day
        // gives 0.
        found.retention = std::max(static_cast<int>((local_days(today) - first).count()), 0);
        // Strictly later, so a clock turned back does not count as a new day.
        found.changed = today > TybrelTimeUtils::LocalDate(latest.time);
        if (found.changed) TybrelData::Save(LatestLoginDateKey, StoredTime{Clock::UtcNow()});
      },
      [&] { TybrelData::Save(LatestLoginDateKey, StoredTime{Clock::ToUtc(first)}); });
  *state.Lock() = found;
  if (!found.changed) return;

  TybrelHost::DoRoutine(SendWhenReady);
  // The day is marked as counted already, and after a quit the routine takes no further step.
  TybrelHost::OnGameStop(Name(), 0, TrySend, AtQuit::Always);
}

Routine RetentionCounter::SendWhenReady() {
  while (!TrySend()) co_await Seconds(kRetrySeconds);
}

bool RetentionCounter::TrySend() {
  if (!TybrelMain::InitComplete() && TybrelHost::ApplicationRunning()) return false;
  // Reading and setting the flag in one step lets just one caller queue the record. The lock ends
  // with this statement, before Retention() takes it again.
  const bool sentBefore = std::exchange(state.Lock()->sent, true);
  if (!sentBefore) RetentionLog(Retention(), FirstLoginDate());
  return true;
}

}  // namespace qm
