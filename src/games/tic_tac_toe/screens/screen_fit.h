#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/per_run.h"

namespace qm::Noughtix {

// Keeps its panel inside the screen's safe area, on either axis or both. The parent must cover the screen.
class SafeArea : public Component {
 public:
  enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

  void Refresh();
  // In screen pixels.
  static Rect GetSafeArea();
  void ApplySafeArea(Rect r);

  // Lets a developer see the layout as a notched device would show it.
  static inline SimDevice Sim = SimDevice::None;
  static inline const PerRun kReset{Sim};

  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

 protected:
  void OnCreate() override;
  void Update() override { Refresh(); }

 private:
  std::optional<Rect> _lastSafeArea;
  Vec2 _lastScreenSize{0};
};

// Gives an element of a layout its place only on screens that are taller, for their width, than the break
// point; or, inverted, only on the others.
class ScreenSizeBreakpoint : public Component {
 public:
  ScreenSizeBreakpoint(Object& layoutElement, float breakPoint, bool invert = false)
      : BreakPoint(breakPoint), Invert(invert), _layoutElement(layoutElement) {}

  void UpdateToggle();
  // The same, if the screen or the settings have changed.
  void TryToggle();

  float BreakPoint;
  bool Invert;

 protected:
  void OnEnable() override { UpdateToggle(); }
  void Update() override { TryToggle(); }

 private:
  Ref<Object> _layoutElement;
  std::tuple<Vec2, float, bool> _last;
};

}  // namespace qm::Noughtix
