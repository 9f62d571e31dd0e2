#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

#include "tybrel/core/action_warp.h"

namespace qm {

// How often the queues, the call cache and the resource sums are emptied.
inline constexpr std::chrono::seconds kTybrelFlushInterval(5);

// The job scheduler, and the owner of every thread of the component. Jobs wait until the host's next step,
// which comes once a second of game time, and then run on a small pool. Safe on any thread.
class TybrelThreadUtils {
 public:
  using Job = std::function<void()>;

  static std::shared_ptr<OneTimeAction> Execute(Job action);
  static std::shared_ptr<DelayAction> Execute(Job action, std::chrono::milliseconds delay);
  // These hand the action to the host's main-thread queue.
  static std::shared_ptr<OneTimeAction> MainThread(Job action);
  static std::shared_ptr<DelayAction> MainThread(Job action, std::chrono::milliseconds delay);
  // Repeats the action. Scheduling the same function again only changes its interval.
  static std::shared_ptr<ScheduleAction> Schedule(void (*action)(), std::chrono::milliseconds interval);

  // Runs the action at once on a thread of its own: for work at a game stop, after which no step may come.
  static void StartThread(Job action);

  // Tells the calling thread's work to end because the app quits. On other threads than ours it never does.
  static std::stop_token StopToken();
  // Waits on the platform clock, stepped or not. False when the wait was cut short by the quit.
  static bool Sleep(std::chrono::milliseconds time);

 private:
  friend class ScheduleAction;
  friend class TybrelHost;

  static void Enqueue(std::shared_ptr<ActionWarp> job);
  // One step: hands the jobs that are due to the pool.
  static void CheckAndExecute();
  // Cancels the running jobs and waits for them; those that have not begun never will.
  static void StopPool();
  // Waits for the threads of StartThread, cancelling their requests once `grace` of real time has passed.
  static void JoinThreads(std::chrono::milliseconds grace);
};

}  // namespace qm
