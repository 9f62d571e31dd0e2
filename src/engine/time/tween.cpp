/*
 * Plays tweens and sequences to a given time and edits them through weak handles. PlayTo takes a
 * time since creation, has MomentAt turn it into a loop and a time within that loop, and then
 * poses a value tween or plays a sequence's steps, which are tweens with their own PlayTo. Pose
 * sets values without callbacks, so it also serves for backward loops and for going back to a
 * loop's start. An empty `apply` is what marks a sequence.
 */
#include "engine/time/tween.h"

#include "engine/time/scheduler.h"

namespace qm {
namespace detail {

bool TweenState::Targets(const Object& object) const {
  if (target && &target->Obj() == &object) return true;
  return std::ranges::any_of(steps, [&object](const Step& step) { return step.tween->Targets(object); });
}

// With a delay of 1, a duration of 2 and 3 loops, time 6 gives loop 2 at 1 second. Time 7 gives
// loop 2 at its full 2 seconds, finished, and not a loop 3 at 0.
TweenState::Moment TweenState::MomentAt(double time) const {
  const double running = std::max(time - delay, 0.0);
  if (loops != Tween::kForever && running >= duration * loops - kTimeSlack)
    return {loops - 1, duration, true};
  // A zero duration with a finite count has already returned above, so this guard serves endless
  // tweens.
  const int index = duration > 0 ? static_cast<int>(running / duration) : 0;
  return {index, running - index * duration, false};
}

void TweenState::Pose(const Moment& moment) {
  // A tween that has not started has read no start value to go back to. `done` is not tested,
  // because finished steps must still be posed when their sequence rewinds or runs backwards.
  if (!started || !owner || !target) return;
  const double within = Backwards(moment.loop) ? duration - moment.within : moment.within;
  if (apply) {
    const float t = duration > 0 ? static_cast<float>(within / duration) : 1;
    const float progress = curve ? (*curve)(t) : Evaluate(ease, t);
    // Loop 2 at progress 0.25 applies 2.25.
    apply(loopMode == LoopMode::Incremental ? progress + static_cast<float>(moment.loop) : progress);
    return;
  }
  // Where steps share a value, the one nearest to the moment must write it last.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    // Take x going from 0 to 10 in the first second and from 10 to 20 in the next, both linear. At
    // 0.5 the later step writes 10 first, then the earlier one writes 5, which stays.
    if (step->at > within) step->tween->Pose({0, 0, false});
  }
  for (const Step& step : steps) {
    if (step.at <= within) step.tween->Pose(step.tween->MomentAt(within - step.at));
  }
}

void TweenState::PlaySteps(double within) {
  for (size_t i = 0; i < steps.size() && Live(); ++i) {
    // A callback may insert a step and move the vector's storage, so this works by index and on a
    // copy. It may also stop the sequence, which the loop condition catches.
    const Step step = steps[i];
    if (step.tween->Live()) step.tween->PlayTo(within - step.at);
  }
}

// Leaves `started` and `apply` as they are, so a step repeats from the start value it first read
// and does not run onStart again.
void TweenState::Rewind() {
  for (const Step& step : steps) {
    step.tween->done = false;
    step.tween->loop = 0;
    step.tween->Rewind();
  }
}

void TweenState::PlayTo(double time) {
  if (time < delay - kTimeSlack) return;
  if (!started) {
    started = true;
    if (onStart) onStart();
    if (!Live()) return;
    // Read after onStart, so a value that the callback sets becomes the start value.
    if (begin) apply = begin();
  }

  const Moment moment = MomentAt(time);
  // A sequence has crossed into another loop. The rest of the old one is played first, so
  // callbacks near its end are not lost to a long frame; then the steps are posed where the new
  // loop begins and made ready to play again.
  if (!apply && moment.loop != loop) {
    if (!Backwards(loop)) PlaySteps(duration);
    if (!Live()) return;
    loop = moment.loop;
    Pose({loop, 0, false});
    Rewind();
  }
  if (apply || Backwards(loop)) {
    Pose(moment);
  } else {
    PlaySteps(moment.within);
  }

  if (onUpdate && Live()) onUpdate();
  if (!moment.finished || !Live()) return;
  // Set before the callback, so that calling Complete from inside it cannot play the tween again.
  done = true;
  if (onComplete) onComplete();
}

}  // namespace detail

namespace {

using detail::TweenState;

// Changes the tween if it is still there, and gives its handle back for chaining.
template <class Change>
Tween With(const std::weak_ptr<TweenState>& handle, Change change) {
  const auto state = handle.lock();
  if (state) change(*state);
  // An expired handle gives an empty one, on which further chained calls do nothing.
  return Tween(state);
}

}  // namespace

Tween Tween::Ease(qm::Ease ease) const {
  return With(_state, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Ease(Curve curve) const {
  return With(_state, [&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return With(_state, [&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopMode mode) const {
  return With(_state, [&](TweenState& state) {
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loopMode = mode;
  });
}

Tween Tween::Unscaled() const {
  return With(_state, [](TweenState& state) { state.unscaled = true; });
}

Tween Tween::OnStart(Action action) const {
  return With(_state, [&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
  return With(_state, [&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return With(_state, [&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
  return With(_state, [&](TweenState& sequence) {
    const auto tween = step._state.lock();
    if (!tween) return;
    tween->inSequence = true;
    // Steps at equal times keep the order in which they were inserted.
    const auto place = std::ranges::upper_bound(sequence.steps, double{atSeconds}, {}, &TweenState::Step::at);
    sequence.steps.insert(place, {atSeconds, tween});
    // The step's length is read now, so its delay and loops must be set before it is handed over.
    // An endless step counts as one loop.
    sequence.duration = std::max(sequence.duration, atSeconds + tween->Length());
  });
}

Tween Tween::Append(const Tween& step) const {
  // A Join that follows starts at this same point: after A of 1 second, appending B of 2 and
  // joining C of 3 puts both at 1 and makes the duration 4.
  return With(_state, [](TweenState& sequence) { sequence.lastStepAt = sequence.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
  return With(_state,
              [&](const TweenState& sequence) { Insert(static_cast<float>(sequence.lastStepAt), step); });
}

Tween Tween::AppendInterval(float seconds) const {
  return With(_state, [&](TweenState& sequence) {
    sequence.lastStepAt = sequence.duration;
    sequence.duration += seconds;
  });
}

Tween Tween::AppendCallback(Action action) const {
  return With(_state, [&](const TweenState& sequence) {
    // The step is an empty sequence of zero length, so it completes as soon as it is reached.
    if (sequence.owner) Append(sequence.owner->Sequence().OnComplete(std::move(action)));
  });
}

bool Tween::Running() const {
  const auto state = _state.lock();
  return state && state->Live();
}

void Tween::Stop() const {
  With(_state, [](TweenState& state) { state.done = true; });
}

void Tween::Complete() const {
  With(_state, [](TweenState& state) {
    // Length() includes the delay, so a tween still waiting starts here too and runs its onStart.
    if (state.Live() && state.loops != kForever) state.PlayTo(state.Length());
    state.done = true;
  });
}

}  // namespace qm
