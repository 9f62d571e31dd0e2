#pragma once

#include "engine/engine.h"
#include "foundation/core/singleton.h"
#include "platform/per_run.h"

namespace qm::Quarnel {

// A switch for all pointer input of the scene. Its object covers the screen above everything else, and blocks
// pointers while touch is off.
class InputManager : public Singleton<InputManager> {
 public:
  static inline bool isTouchAvailable = true;

  InputManager() : _shield(Add<Blocker>()) { EnableTouch(); }

  void DisableTouch() { SetTouch(false); }
  void EnableTouch() { SetTouch(true); }

  // For that much game time from now.
  void DisableTouchForDelay(float delay) {
    DisableTouch();
    _enabling.Stop();
    _enabling = StartRoutine(EnableTouchAfterDelay(delay));
  }

  // Whether touch is on. With `disableOnAvailable` a yes also turns it off for `delay`, against double taps.
  bool canInput(float delay, bool disableOnAvailable) {
    if (!isTouchAvailable) return false;
    if (disableOnAvailable) DisableTouchForDelay(delay);
    return true;
  }

 private:
  void SetTouch(bool available) {
    isTouchAvailable = available;
    _shield->SetEnabled(!available);
  }

  Routine EnableTouchAfterDelay(float delay) {
    co_await Seconds(delay);
    EnableTouch();
  }

  static inline const PerRun kReset{isTouchAvailable};

  Ref<Blocker> _shield;
  Task _enabling;
};

}  // namespace qm::Quarnel
