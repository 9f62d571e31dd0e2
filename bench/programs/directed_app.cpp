// The app as the player starts it, in real time, with a director that takes it through one measured episode.
// Arguments: the episode, the data folder and the folder of asset overrides.

#include <SDL2/SDL.h>

#include <csignal>
#include <thread>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/run/window_loop.h"
#include "platform/platform.h"
#include "platform/quit_signal.h"
#include "resting_tour.h"
#include "say.h"

namespace qm::bench {
namespace {

constexpr std::array kGames{"TicTacToe", "BlockEndless", "ScrewPuzzle", "Escape",    "Block",
                            "Connect",   "OneStroke",    "HexaFall",    "AirHockey", "Pool"};

Routine Visit(std::string scene, float seconds) {
  Stage::Load(std::move(scene));
  co_await NextFrame();
  co_await RealSeconds(seconds);
}

// Where the scene has a chapter menu, starts its first level.
Routine EnterFirstChapter() {
  const Ref<Object> cell = Stage::Find("Chapter 0");
  if (!cell) co_return;
  const Vec2 point = Camera::WorldToScreen(cell->WorldRect().Center());
  InputSystem::Current().Push({InputEvent::Kind::Down, 0, point});
  InputSystem::Current().Push({InputEvent::Kind::Up, 0, point});
  co_await RealSeconds(1.5f);
}

Routine Tour() {
  for (const char* game : kGames) {
    co_await Visit(game, 1.2f);
    co_await EnterFirstChapter();
    co_await Visit("Home", 0.3f);
  }
  Say("toured", ResidentMib());
  for (size_t change = 0; change < 200; ++change)
    co_await Visit(change % 2 ? "Home" : kGames[change / 2 % kGames.size()], 0.05f);
  Say("changed", ResidentMib());
}

void PushWindowEvent(Uint8 what) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = what}};
  SDL_PushEvent(&event);
}

// No frame runs while minimised, so a thread takes the time, once the last frame has been drawn.
Routine Minimise() {
  using namespace std::chrono_literals;
  co_await RealSeconds(1);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  const std::jthread timer([] {
    std::this_thread::sleep_for(500ms);
    const ProcessorUse use;
    std::this_thread::sleep_for(4s);
    Say("minimised", use.Percent());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  });
  co_await NextFrame();
}

// "rest:NAME" measures one of the screens that "stops" lists.
constexpr std::string_view kRest = "rest:";

Routine Direct(std::string episode) {
  co_await NextFrame();
  Say("frame");
  if (episode == "stops") SayRestingStops();
  if (episode != "launch" && episode != "stops") co_await Until([] { return Stage::SceneName() == "Home"; });
  if (episode == "tour") co_await Tour();
  if (episode == "minimise") co_await Minimise();
  if (episode.starts_with(kRest)) co_await Rest(episode.substr(kRest.size()));
  // Long enough for the analytics to have begun sending.
  if (episode == "quit") co_await RealSeconds(7);
  Say("quit");
  std::raise(SIGTERM);
}

}  // namespace
}  // namespace qm::bench

int main(int argc, char** argv) {
  using namespace qm;
  if (argc != 4) return 2;
  QuitSignal::Install();
  const Platform platform({.dataFolder = argv[2]});
  Assets::SetOverrideFolder(argv[3]);
  const bench::WindowSize size =
      std::string_view(argv[1]).starts_with(bench::kRest) ? bench::kRestingWindow : bench::kWindow;
  RunInWindow({.title = "Quillmarsh", .icon = "Art/app_icon.svg", .size = Vec2i(size.width, size.height)},
              [argv] {
                StartApp("");
                Object& director = Stage::Root("Director");
                director.KeepAcrossScenes();
                director.StartRoutine(bench::Direct(argv[1]));
              });
  return 0;
}
