#include "support/minigame_test.h"

namespace qm {
namespace {

// Frames of a real window come at uneven times, which a value that never quite settles would show.
constexpr float kFrameTimes[] = {0.0161f, 0.0172f, 0.0167f, 0.0158f};

class RestingScreen : public MinigameTest {
 protected:
  // How many frames out of that many drew a list unlike the one before.
  int ChangedFrames(int frames) {
    int changed = 0;
    DrawList last = app->Drawn();
    for (int i = 0; i < frames; ++i) {
      app->Step(1, kFrameTimes[i % std::size(kFrameTimes)]);
      if (app->Drawn() == last) continue;
      ++changed;
      last = app->Drawn();
    }
    return changed;
  }
};

// Screens on which nothing is designed to move list the very same frame again, so the window presents
// nothing and draws nothing. They are watched for longer than any entrance or settling takes.
TEST_F(RestingScreen, AStillScreenListsTheSameFrameAgain) {
  constexpr int kFrames = 600;
  app.options.size = {576, 1024};
  OpenGame(SceneGamePlay::ScrewPuzzle);
  Settle();
  EXPECT_EQ(ChangedFrames(kFrames), 0) << "the screw puzzle's start";

  // Past the levels that show a hand.
  OpenGame(SceneGamePlay::Connect);
  OpenLevel(0, 5);
  Settle();
  // Its dots pop in.
  app->Wait(1);
  EXPECT_EQ(ChangedFrames(kFrames), 0) << "a resting level";
}

}  // namespace
}  // namespace qm
