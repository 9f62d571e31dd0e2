#pragma once

#include "providers/haptics.h"

namespace qm {

// Haptics by the rumble motor of whatever device has one.
class RumbleHaptics : public Haptics {
 public:
  void Play(HapticType type) override;
};

}  // namespace qm
