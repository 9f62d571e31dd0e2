#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace qm {

// One state of an Animator. The trigger that leads to it is its name.
struct AnimationState {
  struct Cue {
    float atSeconds = 0;
    std::string event;
  };

  std::string name;
  float seconds = 0;
  // Poses the objects for a progress of 0 to 1.
  std::function<void(float)> pose;
  bool loop = false;
  // The state that follows by itself; with none the last pose is held.
  std::string next;
  std::vector<Cue> cues;
};

// A small state machine of animations, driven by named triggers. It stands still while disabled.
class Animator : public Component {
 public:
  explicit Animator(std::vector<AnimationState> states, bool unscaled = false)
      : _states(std::move(states)), _unscaled(unscaled) {}

  // Starts the state of that name from its beginning; an unknown name does nothing.
  void SetTrigger(std::string_view name);
  // Empty before the first trigger.
  std::string_view State() const;

  Event<const std::string&> CueReached;

 protected:
  void Update() override;

 private:
  std::vector<AnimationState> _states;
  bool _unscaled;
  int _current = -1;
  int _triggers = 0;
  float _elapsed = 0;
  size_t _nextCue = 0;
  bool _finished = false;
};

}  // namespace qm
