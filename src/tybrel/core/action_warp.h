#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace qm {

// One job of the scheduler. Its state may be read from any thread.
class ActionWarp : public std::enable_shared_from_this<ActionWarp> {
 public:
  explicit ActionWarp(std::function<void()> action) : _action(std::move(action)) {}
  virtual ~ActionWarp() = default;

  // Runs the action. What it throws is logged and kept, and the job counts as done all the same.
  void Invoke();
  bool IsDone() const { return _done; }
  // What the last run threw, if anything.
  std::exception_ptr Exception() const;

  virtual bool CanInvoke() const { return true; }
  virtual void OnFinish() {}

 private:
  std::function<void()> _action;
  std::atomic<bool> _done = false;
  mutable std::mutex _mutex;
  std::exception_ptr _exception;
};

// Due at once.
class OneTimeAction final : public ActionWarp {
  using ActionWarp::ActionWarp;
};

// Due once its delay has passed.
class DelayAction final : public ActionWarp {
 public:
  DelayAction(std::function<void()> action, std::chrono::milliseconds delay);
  bool CanInvoke() const override;

 private:
  int64_t CreateTime;  // epoch milliseconds
  std::chrono::milliseconds DelayTime;
};

// Due at once, and again an interval after each run has ended, so that it never overlaps itself.
class ScheduleAction final : public ActionWarp {
 public:
  using ActionWarp::ActionWarp;
  bool CanInvoke() const override;
  void OnFinish() override;

  std::atomic<std::chrono::milliseconds> TimeSpan{};

 private:
  std::atomic<int64_t> _lastInvokeMillis = 0;
};

}  // namespace qm
