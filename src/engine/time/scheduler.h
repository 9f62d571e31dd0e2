#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/one_per_run.h"
#include "engine/scene/object.h"

namespace qm {
namespace detail {

// Summed frame times miss a round number of seconds by a hair; anything this close counts as reached.
inline constexpr double kTimeSlack = 1e-5;

// A started routine, with the routines it is waiting on stacked above it.
struct TaskState {
  bool Live() const { return !stopped && owner; }
  // Runs up to the next wait.
  void Resume();
  // Counts this frame towards the wait; true when it is over.
  bool Due();

  Ref<SceneItem> owner;
  bool stopsWhenInactive = false;
  bool stopped = false;
  std::vector<Routine> stack;
  Wait wait;
  double waited = 0;
  int64_t waitingSinceFrame = 0;
};

// A single tween, or a sequence of others.
struct TweenState {
  struct Step {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  bool Live() const { return !done && owner && target; }
  // With its delay and loops.
  double Length() const { return delay + duration * std::max(loops, 1); }
  bool Targets(const Object& object) const;
  // Plays on to a time since its creation, running callbacks on the way.
  void PlayTo(double time);

  Ref<SceneItem> owner;
  Ref<SceneItem> target;
  // Reads the start value and gives the function that applies a progress.
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  std::vector<Step> steps;
  double lastStepAt = 0;

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  bool unscaled = false;
  Action onStart;
  Action onUpdate;
  Action onComplete;

  double elapsed = 0;
  int loop = 0;
  bool started = false;
  bool done = false;
  bool inSequence = false;

 private:
  struct Moment {
    int loop;
    double within;
    bool finished;
  };

  Moment MomentAt(double time) const;
  bool Backwards(int loopIndex) const { return loopMode == LoopMode::Yoyo && loopIndex % 2 == 1; }
  // Sets the values for a moment, with no callbacks.
  void Pose(const Moment& moment);
  void PlaySteps(double within);
  void Rewind();
};

}  // namespace detail

// Runs the routines and tweens.
class Scheduler : public OnePerRun<Scheduler> {
 public:
  Task Start(SceneItem& owner, Routine routine, bool stopsWhenInactive);
  Tween Add(const std::shared_ptr<detail::TweenState>& tween);

  void RunRoutines() { ResumeDue(false); }
  void RunEndOfFrame() { ResumeDue(true); }
  void RunTweens();

  void StopTasksOf(const SceneItem& owner);
  void StopRoutinesOfInactive();
  void StopTweensOn(const Object& target);
  // Frees what has ended. Not while any of it is running.
  void Sweep();

 private:
  void ResumeDue(bool endOfFrame);

  std::vector<std::shared_ptr<detail::TaskState>> _tasks;
  std::vector<std::shared_ptr<detail::TweenState>> _tweens;
};

}  // namespace qm
