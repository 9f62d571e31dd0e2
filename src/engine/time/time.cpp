/*
 * Holds the clock in one file-level struct: BeginFrame advances it, and the accessors only read
 * what it left there.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "platform/per_run.h"

namespace qm {
namespace {

struct FrameClock {
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  int64_t frame = 0;
  float scale = 1;
  int targetFrameRate = 60;
  bool inFixedStep = false;
} state;
const PerRun kReset{state};

}  // namespace

float Time::Delta() { return state.inFixedStep ? kFixedDelta : state.delta; }
float Time::UnscaledDelta() { return state.unscaledDelta; }
double Time::Now() { return state.now; }
double Time::UnscaledNow() { return state.unscaledNow; }
int64_t Time::Frame() { return state.frame; }
float Time::Scale() { return state.scale; }
void Time::SetScale(float scale) { state.scale = std::max(scale, 0.0f); }
int Time::TargetFrameRate() { return state.targetFrameRate; }
// A request of 0 or less becomes 1 frame a second.
void Time::SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = std::max(framesPerSecond, 1); }
void Time::SetInFixedStep(bool inFixedStep) { state.inFixedStep = inFixedStep; }

// A held frame still counts and still adds to real time, but adds nothing to game time. At scale
// 0.5, a frame of 0.02 seconds adds 0.02 to unscaledNow and 0.01 to now.
void Time::BeginFrame(float seconds, bool held) {
  ++state.frame;
  state.unscaledDelta = seconds;
  state.delta = held ? 0 : seconds * state.scale;
  state.unscaledNow += state.unscaledDelta;
  state.now += state.delta;
}

}  // namespace qm
