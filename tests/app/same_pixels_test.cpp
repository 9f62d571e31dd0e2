#include <SDL2/SDL.h>

#include "engine/render/display.h"
#include "games/air_hockey/player.h"
#include "games/blocks/player.h"
#include "support/minigame_test.h"

namespace qm {
namespace {

constexpr Vec2i kSize{270, 480};
// The viewport lies between bars, as in a window of another shape.
constexpr Vec2i kBars{5, 3};
constexpr int kAges[] = {1, 2, 3};
// Past these, a broken run would only repeat itself.
constexpr int kFaultsReported = 5;

// Presents every frame of a run twice over: drawn whole into one buffer, and with only its damage drawn into
// rings of buffers of each age, as a window would. What each shows after every frame must be the same.
class FrameComparison {
 public:
  FrameComparison() : _whole(kSize, 1, kBars) {
    _whole.DrawWhole(true);
    for (const int age : kAges) _rings.push_back({age, BufferRing(kSize, age, kBars), {}, 0});
  }

  void Check(const DrawList& frame) {
    ++_frame;
    DrawList list = frame;
    if (auto shown = _whole.Present(list)) _shownWhole = std::move(*shown), ++presentedWhole;
    for (Ring& ring : _rings) {
      list = frame;
      if (auto shown = ring.buffers.Present(list)) ring.shown = std::move(*shown), ++ring.presented;
      Compare(ring);
    }
  }

  int presentedWhole = 0;
  int faults = 0;

  int Presented(int age) const { return std::ranges::find(_rings, age, &Ring::age)->presented; }

 private:
  struct Ring {
    int age;
    BufferRing buffers;
    Bitmap shown;
    int presented;
  };

  void Compare(const Ring& ring) {
    if (ring.shown == _shownWhole) return;
    if (++faults > kFaultsReported) return;
    if (ring.shown.width != _shownWhole.width || ring.shown.height != _shownWhole.height) {
      ADD_FAILURE() << "frame " << _frame << " in " << Stage::SceneName() << ", buffers of age " << ring.age
                    << ": nothing was presented";
      return;
    }
    Vec2i min(std::numeric_limits<int>::max());
    Vec2i max(-1);
    int differ = 0;
    for (int y = 0; y < _shownWhole.height; ++y) {
      for (int x = 0; x < _shownWhole.width; ++x) {
        if (std::equal(ring.shown.Pixel(x, y), ring.shown.Pixel(x, y) + 4, _shownWhole.Pixel(x, y))) continue;
        ++differ;
        min = glm::min(min, Vec2i(x, y));
        max = glm::max(max, Vec2i(x, y));
      }
    }
    ADD_FAILURE() << "frame " << _frame << " in " << Stage::SceneName() << ", buffers of age " << ring.age
                  << ": " << differ << " pixels differ from the frame drawn whole, within x " << min.x << "-"
                  << max.x << ", y " << min.y << "-" << max.y << " of the buffer";
  }

  BufferRing _whole;
  std::vector<Ring> _rings;
  Bitmap _shownWhole;
  int _frame = 0;
};

class SamePixels : public testing::TestWithParam<const char*>, protected AirHockey::HockeyPlayer {
 protected:
  void SetUp() override {
    if (*GetParam()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    app.options.size = kSize;
  }
  void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

// Through the scenes that move in every way: decorations, also under a popup, fades, a drag, a popup and a
// fast puck.
TEST_P(SamePixels, DrawingOnlyTheDamageShowsWhatDrawingWholeFramesShows) {
  app.Launch();
  FrameComparison frames;
  const Tracked listening;
  app->FrameTimed.Subscribe(listening, [&](double /*ms*/) { frames.Check(app->LastFrame()); });

  app->Wait(1.5f);
  // A popup over a screen that goes on moving under it.
  app->Tap("Dock/Shop");
  app->Wait(1.5f);
  app->Tap("Popup Shop/Panel/Close");
  app->Wait(0.5f);
  OpenGame(SceneGamePlay::Block);
  TapChapter(0);
  app->Wait(1);
  const auto& piece = *blocks::Loader().Pieces().front();
  app->Up(blocks::Carry(*app, piece, piece.getPieceData().Home(), 12));
  app->Wait(0.5f);
  PauseGame();
  app->Wait(0.5f);
  app->Tap("Popup Pause/Panel/Home");
  Settle();
  OpenMenu();
  app->Wait(1);
  StartBotMatch(AirHockey::AirHockeyDifficulty::Easy);
  AirHockey::ScriptedPerson person(1);
  app->Down(AirHockey::OnTable(AirHockey::ScriptedPerson::kHome));
  for (int frame = 0; frame < 120; ++frame) app->Move(AirHockey::OnTable(person.Step()));
  app->Up(AirHockey::OnTable(AirHockey::ScriptedPerson::kHome));
  app->Wait(0.5f);

  EXPECT_EQ(frames.faults, 0);
  // The run is a fair one only if most frames showed something new. A frame whose changes draw no pixel is
  // not presented at all.
  EXPECT_GT(frames.presentedWhole, 300);
  for (const int age : kAges) EXPECT_LE(frames.Presented(age), frames.presentedWhole) << "age " << age;
}

INSTANTIATE_TEST_SUITE_P(Renderers, SamePixels, testing::Values("", "software"),
                         [](const auto& info) { return *info.param ? "Software" : "OpenGl"; });

}  // namespace
}  // namespace qm
