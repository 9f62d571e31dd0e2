#pragma once

namespace qm {

enum class HapticType { Warning, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Selection };

// Makes the device tick or buzz. A device that cannot simply stays still.
class Haptics {
 public:
  virtual ~Haptics() = default;

  // `Vibrate` is the plain vibration, `Default` the device's standard impact.
  virtual void Play(HapticType type) = 0;
};

}  // namespace qm
