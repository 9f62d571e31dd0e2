#include "engine/run/frame_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

using Clock = FramePace::Clock;
using std::chrono::milliseconds;

FramePace Rested() {
  FramePace pace(60);
  for (int i = 0; i < FramePace::kQuietFrames; ++i) {
    EXPECT_FALSE(pace.Resting()) << i;
    pace.Ran(false);
  }
  EXPECT_TRUE(pace.Resting());
  return pace;
}

TEST(FramePace, RestsOnlyAfterFramesInARowWithoutAChangeOrATouch) {
  FramePace pace = Rested();
  pace.Ran(true);
  EXPECT_FALSE(pace.Resting());
  for (int i = 1; i < FramePace::kQuietFrames; ++i) pace.Ran(false);
  EXPECT_FALSE(pace.Resting());
  pace.Ran(false);
  EXPECT_TRUE(pace.Resting());
  EXPECT_EQ(pace.Rest(), FramePace::kRestFrames * pace.Frame());
}

// After a rest the frames that it went through run one by one, each a refresh long, until one shows a change,
// which ends the rest; game time keeps up with real time.
TEST(FramePace, RunsTheFramesThatARestWentThroughUntilOneShowsAChange) {
  struct Case {
    const char* what;
    milliseconds rested;
    bool touched;
    // The frame, counted from 1, that shows a change; 0 for none.
    int changing;
    int run;
    bool stillResting;
    // Where the frames that ran end, in whole frames after the last, or -1 for the end of the rest.
    int endsAfter;
  };
  const Case cases[] = {
      {"a rest without a change", milliseconds(105), false, 0, 6, true, 6},
      {"a change in its third frame", milliseconds(105), false, 3, 3, false, -1},
      {"a change in its last frame", milliseconds(100), false, 6, 6, false, -1},
      {"a touch at once", milliseconds(3), true, 0, 0, false, 0},
      {"a touch after two frames", milliseconds(40), true, 0, 2, false, 2},
      // Only the frames of two rests before its end.
      {"a stall of a minute", milliseconds(60'000), false, 0, 12, true, -1},
  };
  for (const Case& c : cases) {
    FramePace pace = Rested();
    const Clock::time_point last{};
    const Clock::time_point now = last + c.rested;
    std::vector<float> frames;
    const Clock::time_point end = pace.RunRested(last, now, c.touched, [&](float seconds) {
      frames.push_back(seconds);
      return static_cast<int>(frames.size()) == c.changing;
    });
    EXPECT_EQ(frames, std::vector<float>(c.run, pace.FrameSeconds())) << c.what;
    EXPECT_EQ(pace.Resting(), c.stillResting) << c.what;
    EXPECT_EQ(end, c.endsAfter < 0 ? now : last + c.endsAfter * pace.Frame()) << c.what;
  }
}

}  // namespace
}  // namespace qm
