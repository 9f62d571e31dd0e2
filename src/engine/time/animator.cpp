/*
 * Plays one state at a time: SetTrigger picks it and restarts the clock, and Update poses it,
 * raises the cues passed, then loops or moves on to the next state.
 */
#include "engine/time/animator.h"

#include "engine/time/scheduler.h"
#include "engine/time/time.h"

namespace qm {

void Animator::SetTrigger(std::string_view name) {
  const auto state = std::ranges::find(_states, name, &AnimationState::name);
  if (state == _states.end()) return;
  _current = static_cast<int>(state - _states.begin());
  ++_triggers;
  _elapsed = 0;
  _nextCue = 0;
  _finished = false;
  if (state->pose && Enabled()) state->pose(state->seconds > 0 ? 0 : 1);
}

std::string_view Animator::State() const {
  return _current < 0 ? std::string_view() : _states[_current].name;
}

void Animator::Update() {
  if (_current < 0 || _finished) return;
  const AnimationState& state = _states[_current];
  _elapsed += _unscaled ? Time::UnscaledDelta() : Time::Delta();
  const bool over = _elapsed >= state.seconds - detail::kTimeSlack;
  if (state.pose) state.pose(over ? 1 : _elapsed / state.seconds);

  // A cue's listener may set a trigger. The count shows this even when the same state restarts,
  // which _current would not.
  const int trigger = _triggers;
  while (_nextCue < state.cues.size() && (over || state.cues[_nextCue].atSeconds <= _elapsed)) {
    CueReached(state.cues[_nextCue++].event);
    if (trigger != _triggers || !IsRunning()) return;
  }

  if (!over) return;
  if (state.loop) {
    _elapsed = std::max(_elapsed - state.seconds, 0.0f);
    _nextCue = 0;
    return;
  }
  _finished = true;
  // Comes after _finished is set, because a state that is found clears it again.
  SetTrigger(state.next);
}

}  // namespace qm
