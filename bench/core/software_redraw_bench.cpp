#include <SDL2/SDL_hints.h>

#include "bench/support/budget.h"
#include "engine/render/display.h"
#include "support/minigame_test.h"

namespace qm::bench {
namespace {

// The default window's viewport on a desktop 1024 pixels high.
constexpr Vec2i kWindow{576, 1024};
constexpr int kRedraws = 30;

// The median time that SDL's software renderer takes to draw the screen's last frame whole, read back
// included, as a window does after a resize or when most of it changes.
void ReportWholeFrame(const std::string& what, Driver& driver) {
  BufferRing buffer(kWindow, 1);
  buffer.DrawWhole(true);
  std::vector<double> times;
  for (int redraw = 0; redraw < kRedraws; ++redraw) {
    DrawList frame = driver.LastFrame();
    times.push_back(MillisecondsOf([&] { buffer.Present(frame, true); }));
  }
  Report("Software renderer, " + what + " drawn whole", Percentile(times, 0.5), "ms");
}

QM_MEASURE(SoftwareRedraw) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  MinigamePlayer player;
  player.app.options.size = kWindow;
  Driver& driver = player.app.Launch();
  driver.Wait(1);
  ReportWholeFrame("Home", driver);
  player.OpenGame(SceneGamePlay::Connect);
  player.Settle();
  ReportWholeFrame("Connect menu", driver);
  player.app.Quit();
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace qm::bench
