/*
 * Runs routines and tweens from two lists of shared states. Start takes a routine to its first
 * wait at once; ResumeDue carries it on when that wait is over, and RunTweens moves the tweens.
 * Stopping only sets a flag, so entries keep their places during a walk until Sweep removes them.
 * Sweep must therefore not run inside one of the loops.
 */
#include "engine/time/scheduler.h"

#include "engine/scene/scene_tree.h"
#include "engine/time/time.h"

namespace qm {
namespace {

// The dead are freed only once the list is whole again, since their destructors may start something new.
template <class State, class Predicate>
void SweepOut(std::vector<std::shared_ptr<State>>& list, Predicate keep) {
  std::vector<std::shared_ptr<State>> dead;
  for (auto& state : list) {
    if (!keep(*state)) dead.push_back(std::move(state));
  }
  // Moving the dead out left null pointers behind, which go before `dead` itself is destroyed on
  // return.
  if (!dead.empty()) std::erase(list, nullptr);
}

Routine CallAfter(Wait wait, Action action) {
  co_await std::move(wait);
  if (action) action();
}

}  // namespace

// Runs the innermost routine, the top of the stack, until one has to wait. An awaited routine is
// pushed and begins in the same call; when it ends, the one below carries on without losing a
// frame.
void detail::TaskState::Resume() {
  while (Live() && !stack.empty()) {
    const auto coroutine = stack.back()._coroutine;
    if (coroutine) coroutine.resume();
    if (!coroutine || coroutine.done()) {
      // Taken before the pop, which destroys the promise that holds it. An error ends the whole
      // task and goes to the caller of Resume, not to the awaiting routine.
      const std::exception_ptr error = coroutine ? coroutine.promise().error : nullptr;
      stack.pop_back();
      if (!error) continue;
      stopped = true;
      std::rethrow_exception(error);
    }
    auto& promise = coroutine.promise();
    if (promise.inner._coroutine) {
      stack.push_back(std::move(promise.inner));
      continue;
    }
    wait = std::exchange(promise.wait, NextFrame());
    waited = 0;
    waitingSinceFrame = Time::Frame();
    return;
  }
  stopped = true;
}

// Adds the frame's delta, so it may be asked once a frame at most. Seconds(0.1f) begun in frame 10
// at 0.04 a frame counts from frame 11 and is due in frame 13, at 0.12.
bool detail::TaskState::Due() {
  if (wait.kind == Wait::Kind::EndOfFrame) return true;
  if (waitingSinceFrame == Time::Frame()) return false;
  if (wait.kind == Wait::Kind::Until) return wait.condition();
  waited += wait.kind == Wait::Kind::Seconds ? Time::Delta() : Time::UnscaledDelta();
  return waited >= wait.seconds - kTimeSlack;
}

bool Task::Running() const {
  const auto state = _state.lock();
  return state && state->Live();
}

void Task::Stop() const {
  // Only a flag, since the routine may be the one running now and its frame must outlive this
  // call.
  if (const auto state = _state.lock()) state->stopped = true;
}

Task Scheduler::Start(SceneItem& owner, Routine routine, bool stopsWhenInactive) {
  const auto task = std::make_shared<detail::TaskState>();
  task->owner = owner;
  task->stopsWhenInactive = stopsWhenInactive;
  task->stack.push_back(std::move(routine));
  // Listed before it first runs, so that StopTasksOf finds it even when called from the routine
  // itself.
  _tasks.push_back(task);
  task->Resume();
  return Task(task);
}

Tween Scheduler::Add(const std::shared_ptr<detail::TweenState>& tween) {
  _tweens.push_back(tween);
  return Tween(tween);
}

// The lists grow while they are walked, so both loops go by index and leave newcomers for the next frame.
void Scheduler::ResumeDue(bool endOfFrame) {
  for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
    // Refers to the state and not to the list's entry, which moves when the list grows.
    detail::TaskState& task = *_tasks[i];
    if ((task.wait.kind == Wait::Kind::EndOfFrame) != endOfFrame || !task.Live()) continue;
    // A held task is not asked whether it is due, so its waiting time stands still.
    if (!SceneTree::Current().IsHeld(*task.owner) && task.Due()) task.Resume();
  }
}

void Scheduler::RunTweens() {
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    detail::TweenState& tween = *_tweens[i];
    if (tween.inSequence || !tween.Live() || SceneTree::Current().IsHeld(*tween.owner)) continue;
    tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    tween.PlayTo(tween.elapsed);
  }
}

void Scheduler::StopTasksOf(const SceneItem& owner) {
  for (const auto& task : _tasks) {
    if (task->Live() && &*task->owner == &owner) task->stopped = true;
  }
}

void Scheduler::StopRoutinesOfInactive() {
  for (const auto& task : _tasks) {
    if (task->stopsWhenInactive && task->Live() && !task->owner->IsActive()) task->stopped = true;
  }
}

void Scheduler::StopTweensOn(const Object& target) {
  for (const auto& tween : _tweens) {
    // The tween ends where it is, without being played to its end.
    if (tween->Live() && tween->Targets(target)) tween->done = true;
  }
}

void Scheduler::Sweep() {
  SweepOut(_tasks, [](const detail::TaskState& task) { return task.Live(); });
  // A tween that has joined a sequence leaves this list though it is still live.
  SweepOut(_tweens, [](const detail::TweenState& tween) { return tween.Live() && !tween.inSequence; });
}

Task SceneItem::StartRoutine(Routine routine) {
  // A routine started while its owner is inactive is not stopped for that later; the delayed calls
  // below never are.
  return Scheduler::Current().Start(*this, std::move(routine), IsActive());
}

Task SceneItem::After(float seconds, Action action) {
  return Scheduler::Current().Start(*this, CallAfter(Seconds(seconds), std::move(action)), false);
}

Task SceneItem::AfterRealTime(float seconds, Action action) {
  return Scheduler::Current().Start(*this, CallAfter(RealSeconds(seconds), std::move(action)), false);
}

void SceneItem::StopTasks() { Scheduler::Current().StopTasksOf(*this); }

void SceneItem::StopTweens() { Scheduler::Current().StopTweensOn(Obj()); }

}  // namespace qm
