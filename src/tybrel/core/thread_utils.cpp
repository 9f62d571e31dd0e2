#include "tybrel/core/thread_utils.h"

#include <condition_variable>
#include <future>
#include <list>
#include <map>
#include <thread>

#include "platform/clock.h"
#include "tybrel/core/guarded.h"
#include "tybrel/core/limit_queue.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/core/tybrel_host.h"

namespace qm {
using namespace std::chrono_literals;
namespace {

// The two send queues can each block a thread for long; the rest serve the short jobs.
constexpr int kPoolThreads = 4;
// A stepped clock gives no notice when it moves, so sleepers look at it this often.
constexpr std::chrono::duration<double> kSteppedClockCheck = 1ms;

thread_local std::stop_token threadStop;

class Pool {
 public:
  Pool() {
    for (int i = 0; i < kPoolThreads; ++i) _threads.emplace_back(std::bind_front(&Pool::Work, this));
  }
  ~Pool() {
    for (std::jthread& thread : _threads) thread.request_stop();
  }

  void Run(std::shared_ptr<ActionWarp> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.Enqueue(std::move(job));
    _added.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    threadStop = stop;
    while (const auto job = Next(stop)) {
      job->Invoke();
      job->OnFinish();
    }
  }

  std::shared_ptr<ActionWarp> Next(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _added.wait(lock, stop, [this] { return !_jobs.IsEmpty(); });
    return stop.stop_requested() ? nullptr : *_jobs.Dequeue();
  }

  std::mutex _mutex;
  std::condition_variable_any _added;
  LimitQueue<std::shared_ptr<ActionWarp>> _jobs;
  std::vector<std::jthread> _threads;  // last, so that they are joined before the rest goes
};

struct OwnThread {
  std::future<void> ended;
  std::jthread thread;
};

LimitQueue<std::shared_ptr<ActionWarp>> actionQueue;
const PerRun kReset = PerRun::Calling([] { actionQueue.Clear(); });
Guarded<std::map<void (*)(), std::shared_ptr<ScheduleAction>>> scheduleMap;
Guarded<std::list<OwnThread>> ownThreads;
std::optional<Pool> pool;  // main thread only; the host ends it with the run

}  // namespace

std::shared_ptr<OneTimeAction> TybrelThreadUtils::Execute(Job action) {
  auto job = std::make_shared<OneTimeAction>(std::move(action));
  Enqueue(job);
  return job;
}

std::shared_ptr<DelayAction> TybrelThreadUtils::Execute(Job action, std::chrono::milliseconds delay) {
  auto job = std::make_shared<DelayAction>(std::move(action), delay);
  Enqueue(job);
  return job;
}

std::shared_ptr<OneTimeAction> TybrelThreadUtils::MainThread(Job action) {
  auto job = std::make_shared<OneTimeAction>(std::move(action));
  TybrelHost::Trigger([job] { job->Invoke(); });
  return job;
}

std::shared_ptr<DelayAction> TybrelThreadUtils::MainThread(Job action, std::chrono::milliseconds delay) {
  return Execute([action = std::move(action)] { MainThread(action); }, delay);
}

std::shared_ptr<ScheduleAction> TybrelThreadUtils::Schedule(void (*action)(),
                                                            std::chrono::milliseconds interval) {
  const auto jobs = scheduleMap.Lock();
  auto& job = (*jobs)[action];
  const bool isNew = !job;
  if (isNew) job = std::make_shared<ScheduleAction>(action);
  job->TimeSpan = interval;
  if (isNew) Enqueue(job);
  return job;
}

void TybrelThreadUtils::StartThread(Job action) {
  std::packaged_task<void(std::stop_token)> task([action = std::move(action)](std::stop_token stop) {
    threadStop = std::move(stop);
    TybrelLogUtils::Attempt(action, kTybrelCoreColor, LogLevel::Warning);
  });
  const auto threads = ownThreads.Lock();
  threads->remove_if(
      [](const OwnThread& each) { return each.ended.wait_for(0s) == std::future_status::ready; });
  threads->push_back({task.get_future(), std::jthread(std::move(task))});
}

std::stop_token TybrelThreadUtils::StopToken() { return threadStop; }

bool TybrelThreadUtils::Sleep(std::chrono::milliseconds time) {
  using Span = std::chrono::duration<double>;
  const Span end = Span(Clock::Seconds()) + time;
  std::mutex mutex;
  std::condition_variable_any onlyStopWakes;
  std::unique_lock lock(mutex);
  for (Span left = time; left > 0s && !threadStop.stop_requested(); left = end - Span(Clock::Seconds())) {
    onlyStopWakes.wait_for(lock, threadStop, Clock::IsStepped() ? kSteppedClockCheck : left,
                           [] { return false; });
  }
  return !threadStop.stop_requested();
}

void TybrelThreadUtils::Enqueue(std::shared_ptr<ActionWarp> job) { actionQueue.Enqueue(std::move(job)); }

void TybrelThreadUtils::CheckAndExecute() {
  if (!pool) pool.emplace();
  for (auto& job : actionQueue.DequeueAll())
    job->CanInvoke() ? pool->Run(std::move(job)) : Enqueue(std::move(job));
}

void TybrelThreadUtils::StopPool() { pool.reset(); }

void TybrelThreadUtils::JoinThreads(std::chrono::milliseconds grace) {
  const auto deadline = std::chrono::steady_clock::now() + grace;
  std::list<OwnThread> ending = std::exchange(*ownThreads.Lock(), {});
  for (OwnThread& each : ending) {
    each.ended.wait_until(deadline);
    each.thread.request_stop();
  }
}

}  // namespace qm
