#pragma once

#include <memory>

#include "engine/core/one_per_run.h"

namespace qm {

// The state behind MusicPlayer and EffectsPlayer, and the audio device, which is opened when first needed.
class Mixer : public OnePerRun<Mixer> {
 public:
  // One that is not audible never touches a device.
  explicit Mixer(bool audible);
  ~Mixer();

  // Silences everything while the app is minimised.
  void Suspend(bool suspended);

 private:
  friend class MusicPlayer;
  friend class EffectsPlayer;
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace qm
