#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace qm {

// The screen that the app is laid out for, in pixels from its lower left corner. Its size holds for the
// whole run: a resized window scales and letterboxes it.
class Screen {
 public:
  static Vec2 Size();
  // Width over height.
  static float Aspect() { return Size().x / Size().y; }
  static bool IsPortrait() { return Aspect() <= 1; }
  // The region that no notch or system bar covers.
  static Rect SafeArea();

 private:
  friend class Engine;
  static void Set(Vec2 size, Insets unsafe);
};

// The scene's one orthographic camera. Every scene starts with it at the origin, at size 5.
class Camera {
 public:
  static Vec2 Position();
  static void SetPosition(Vec2 position);
  // Half the visible height, in world units.
  static float Size();
  static void SetSize(float halfHeight);
  static Color Background();
  static void SetBackground(Color color);

  // Sets size and position so that `area` of the world is as large as it can be, and centred, within the
  // part of the screen given in fractions of it.
  static void Fit(const Rect& area, const Rect& screenFraction = {Vec2(0), Vec2(1)});

  // The visible part of the world.
  static Rect View();
  static Vec2 ScreenToWorld(Vec2 screenPoint) { return View().At(screenPoint / Screen::Size()); }
  static Vec2 WorldToScreen(Vec2 worldPoint) {
    return (worldPoint - View().min) / View().Size() * Screen::Size();
  }

 private:
  friend class Engine;
  static void Reset();
};

}  // namespace qm
