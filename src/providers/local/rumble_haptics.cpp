/*
 * Maps a haptic type to one pulse of strength and length, and passes it to the engine's rumble.
 */
#include "providers/local/rumble_haptics.h"

#include "engine/input/rumble.h"

namespace qm {
namespace {

struct Pulse {
  float strength;
  float seconds;
};

Pulse PulseOf(HapticType type) {
  switch (type) {
    case HapticType::Selection: return {0.2f, 0.02f};
    case HapticType::Light: return {0.3f, 0.03f};
    case HapticType::Default:
    case HapticType::Medium: return {0.55f, 0.05f};
    case HapticType::Heavy: return {1, 0.08f};
    case HapticType::Success: return {0.5f, 0.12f};
    case HapticType::Warning: return {0.7f, 0.16f};
    case HapticType::Failure: return {0.9f, 0.22f};
    case HapticType::Vibrate: break;
  }
  // Vibrate breaks out of the switch to here, and a value outside the enum would land here too.
  return {0.7f, 0.3f};
}

}  // namespace

void RumbleHaptics::Play(HapticType type) {
  const Pulse pulse = PulseOf(type);
  Rumble(pulse.strength, pulse.seconds);
}

}  // namespace qm
