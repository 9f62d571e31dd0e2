#pragma once

#include "engine/engine.h"

namespace qm::Quarnel {

// The points of a placement, which pop up over the board and fade.
class BlockEndlessScoreEffect : public Component {
 public:
  BlockEndlessScoreEffect();

  void Init(int score, Action onComplete);

 private:
  Ref<Text> _txtScore;
};

// A beam with sparks along a line that is being cleared. Its object's width is the length of the line.
class FxHandler : public Component {
 public:
  FxHandler();

  // `despawn` returns the object to its pool.
  void Play(Action despawn);
  void OnDespawn() { _despawn(); }

 private:
  Ref<Image> _beam;
  Ref<Particles> _sparks;
  Action _despawn;
};

}  // namespace qm::Quarnel
