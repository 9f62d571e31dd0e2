#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/tween.h"

namespace qm {

namespace detail {
struct TaskState;
}

// What a routine waits for. A wait always lasts at least until the next frame, except EndOfFrame.
class Wait {
 public:
  enum class Kind { Seconds, RealSeconds, EndOfFrame, Until };

  explicit Wait(Kind kind = Kind::RealSeconds, float seconds = 0, std::function<bool()> condition = {})
      : kind(kind), seconds(seconds), condition(std::move(condition)) {}

  Kind kind;
  float seconds;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(); }
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
// After this frame's layout, before it is drawn.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
inline Wait Until(std::function<bool()> condition) {
  return Wait(Wait::Kind::Until, 0, std::move(condition));
}

// A coroutine that spreads its work over frames; SceneItem::StartRoutine runs it. It may `co_await` a Wait, a
// Tween or another Routine. Write it as a named function that takes its arguments by value: a lambda's
// captures and a reference to a temporary would be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

 private:
  friend struct detail::TaskState;
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

// NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
struct Routine::promise_type {
  promise_type() : wait(NextFrame()) {}

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(Wait next) {
    wait = std::move(next);
    return {};
  }
  std::suspend_always await_transform(const Tween& tween) {
    return await_transform(Until([tween] { return !tween.Running(); }));
  }
  std::suspend_always await_transform(Routine routine) {
    inner = std::move(routine);
    return {};
  }

  Wait wait;
  Routine inner;
  std::exception_ptr error;
};
// NOLINTEND(readability-identifier-naming)

// A handle to a started routine, delayed call or request. Dropping it stops nothing, and stopping one that
// has ended, or the one that is running just now, is fine.
class Task {
 public:
  Task() = default;
  explicit Task(const std::shared_ptr<detail::TaskState>& state) : _state(state) {}

  bool Running() const;
  void Stop() const;

 private:
  std::weak_ptr<detail::TaskState> _state;
};

}  // namespace qm
