#pragma once

#include "foundation/core/singleton.h"
#include "providers/haptics.h"

namespace qm {

// Triggers haptics while the player allows vibration and the scene's manager has started.
class VibrationManager : public Singleton<VibrationManager> {
 public:
  static void OnVibrate() { OnVibrateValue(HapticType::Vibrate); }
  static void OnVibrationLong() { OnVibrateValue(HapticType::Default); }
  // An unknown type gives the plain vibration.
  static void OnVibrateValue(HapticType type);

  bool ConfigVibration = false;

 protected:
  void OnStart() override { ConfigVibration = true; }
};

}  // namespace qm
