#include "tybrel/core/action_warp.h"

#include "tybrel/core/log_utils.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/core/time_utils.h"

namespace qm {

void ActionWarp::Invoke() {
  std::exception_ptr thrown;
  try {
    _action();
  } catch (const std::exception& error) {
    thrown = std::current_exception();
    TybrelLogUtils::Warning(error.what(), kTybrelCoreColor);
  }
  const std::scoped_lock lock(_mutex);
  _exception = std::move(thrown);
  _done = true;
}

std::exception_ptr ActionWarp::Exception() const {
  const std::scoped_lock lock(_mutex);
  return _exception;
}

DelayAction::DelayAction(std::function<void()> action, std::chrono::milliseconds delay)
    : ActionWarp(std::move(action)), CreateTime(TybrelTimeUtils::CurrentTimeMillis()), DelayTime(delay) {}

bool DelayAction::CanInvoke() const {
  return CreateTime + DelayTime.count() < TybrelTimeUtils::CurrentTimeMillis();
}

bool ScheduleAction::CanInvoke() const {
  const int64_t elapsed = TybrelTimeUtils::CurrentTimeMillis() - _lastInvokeMillis;
  // A calendar that was set back must not hold the job up until it has caught up again.
  return elapsed > TimeSpan.load().count() || elapsed < 0;
}

void ScheduleAction::OnFinish() {
  _lastInvokeMillis = TybrelTimeUtils::CurrentTimeMillis();
  TybrelThreadUtils::Enqueue(shared_from_this());
}

}  // namespace qm
