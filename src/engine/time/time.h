#pragma once

#include <cstdint>

namespace qm {

// The frame clock, in seconds. Game time is real time times the time scale.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;

  // Game time that this frame covers; kFixedDelta inside a fixed step.
  static float Delta();
  static float UnscaledDelta();
  // Since the run began.
  static double Now();
  static double UnscaledNow();
  static int64_t Frame();

  // 1 is normal speed and 0 stops the game; a change takes effect with the next frame.
  static float Scale();
  static void SetScale(float scale);

  // The most frames a second that the window draws; 60 at first.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

 private:
  friend class Engine;
  static void BeginFrame(float seconds, bool held);
  static void SetInFixedStep(bool inFixedStep);
};

}  // namespace qm
