#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "platform/per_run.h"

namespace qm {

// The class of the screen's shape, for layouts that choose scales and spacings by it. At most one flag is
// set, and none on a 9:16 screen.
class FitReso {
 public:
  static inline bool IS_245_9 = false;
  static inline bool IS_231_9 = false;
  static inline bool IS_22_9 = false;
  static inline bool IS_21_9 = false;
  static inline bool IS_205_9 = false;
  static inline bool IS_20_9 = false;
  static inline bool IS_195_9 = false;
  static inline bool IS_19_9 = false;
  static inline bool IS_185_9 = false;
  static inline bool IS_18_9 = false;
  static inline bool IS_IPHONE_X = false;
  static inline bool IS_IPHONE_ISLAND = false;
  static inline bool IS_IPHONE_5S_BELOW = false;
  static inline bool IS_IPAD = false;
  static inline bool IS_TABLET_10_INCH = false;
  static inline bool IS_TABLET_7_INCH = false;
  static inline bool IS_FOLD3_MAIN = false;
  static inline bool IS_FOLD4_MAIN = false;

  // Sets the flag for a screen of that width over height.
  static void Classify(float ratio, std::string_view deviceModel);

  static bool IsTabletLike() {
    return IS_TABLET_10_INCH || IS_TABLET_7_INCH || IS_IPAD || IS_FOLD3_MAIN || IS_FOLD4_MAIN;
  }

 private:
  static inline const PerRun kReset{
      IS_245_9,           IS_231_9, IS_22_9,           IS_21_9,          IS_205_9,      IS_20_9,
      IS_195_9,           IS_19_9,  IS_185_9,          IS_18_9,          IS_IPHONE_X,   IS_IPHONE_ISLAND,
      IS_IPHONE_5S_BELOW, IS_IPAD,  IS_TABLET_10_INCH, IS_TABLET_7_INCH, IS_FOLD3_MAIN, IS_FOLD4_MAIN};
};

// Classifies this device's screen when it is created.
class FitResoLoading : public Component {
 protected:
  void OnCreate() override;
};

// Makes the canvas on its object match the screen's height on tablet-like screens.
class FitResoCanvasIpad : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace qm
