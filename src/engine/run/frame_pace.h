#pragma once

#include <algorithm>
#include <chrono>

namespace qm {

// How a window's loop keeps time. It runs a frame at each refresh while something changes on screen or
// somebody touches the app. Once neither has happened for a while, it rests: it waits for input a few
// refreshes at a time, and then runs the frames that the rest went through one after another, each a
// refresh long, until one of them shows a change, which is drawn at once, and from then on it runs a frame
// at each refresh again. So a screen on which nothing moves wakes the app a few times a second rather than
// at every refresh, game time keeps up with real time, a touch is answered at once, and whatever begins to
// move of itself is seen at most a rest late, from its first frame on.
class FramePace {
 public:
  using Clock = std::chrono::steady_clock;

  // Refreshes in a row without a change on screen or a touch, after which the loop rests: well over the
  // second of a clock that counts seconds, so that its ticks stay even.
  static constexpr int kQuietFrames = 90;
  // How many refreshes a rest lasts, unless input comes.
  static constexpr int kRestFrames = 6;

  explicit FramePace(int framesPerSecond) { SetRate(framesPerSecond); }

  void SetRate(int framesPerSecond) {
    _frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
  }
  Clock::duration Frame() const { return _frame; }
  float FrameSeconds() const { return std::chrono::duration<float>(_frame).count(); }

  // After a frame, or after the frames that ran after a rest: whether any of them showed a change, or the
  // app was touched.
  void Ran(bool changedOrTouched) { _quiet = changedOrTouched ? 0 : std::min(_quiet + 1, kQuietFrames); }
  bool Resting() const { return _quiet >= kQuietFrames; }
  // How long to rest for.
  Clock::duration Rest() const { return kRestFrames * _frame; }

  // After a rest that ended at `now`, with a touch or without: runs the frames that it went through, from the
  // end of the last frame that ran, `last`, one by one and each a refresh long, until one shows a change;
  // `frame` runs one and says whether it did. Gives where the frames that ran end: `now` after a change,
  // which was drawn at once, so that the next frame is a refresh long, not the frames after it. After a
  // stall, as of a machine that slept, the game goes on from where it was instead of running all that it
  // missed.
  template <class Frame>
  Clock::time_point RunRested(Clock::time_point last, Clock::time_point now, bool touched,
                              const Frame& frame) {
    last = std::max(last, now - 2 * Rest());
    bool changed = false;
    for (; !changed && now - last >= _frame; last += _frame) changed = frame(FrameSeconds());
    Ran(changed || touched);
    return changed ? now : last;
  }

 private:
  Clock::duration _frame{};
  int _quiet = 0;
};

}  // namespace qm
