#include "resting_tour.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "foundation/core/game_statics.h"
#include "foundation/save/data_game_save.h"
#include "foundation/scenes/scenes.h"
#include "games/screw_puzzle/progress.h"
#include "say.h"
#include "shell/screen/chapter_screen_manager.h"
#include "shell/screen/menu_minigame_cell.h"

namespace qm::bench {
namespace {

using Kind = InputEvent::Kind;
using SteadyClock = std::chrono::steady_clock;

constexpr int kFinger = 0;
// How long a step waits for what it expects, and how often a tap is tried before the screen counts as lost.
constexpr float kPatienceSeconds = 4;
constexpr int kTapTries = 3;
// A button that has just appeared may still be popping in, or the tap before may still be guarded against.
constexpr float kBeforeTapSeconds = 0.6f;

// Whether the screen that is being reached could not be. An exception in a routine would end the whole run,
// so each step looks at this first.
bool lost = false;
void Press(Kind kind, Vec2 point) { InputSystem::Current().Push({kind, kFinger, point}); }

Vec2 ScreenPoint(const std::string& path) {
  return Camera::WorldToScreen(Stage::Find(path)->WorldRect().Center());
}

// Waits until the condition holds, or else until the screen counts as lost. This compiler frees a temporary
// that holds a capture twice when it is made in a `co_await` expression, so the wait is made in a statement
// of its own, and a condition passed to a routine is a named variable.
Wait Patiently(std::function<bool()> condition, float seconds = kPatienceSeconds) {
  const auto until = SteadyClock::now() + std::chrono::duration<float>(seconds);
  return Until([condition = std::move(condition), until] {
    if (lost || condition()) return true;
    lost = SteadyClock::now() > until;
    return lost;
  });
}

std::function<bool()> Shows(std::string path) {
  return [path = std::move(path)] { return static_cast<bool>(Stage::Find(path)); };
}

// Taps the object's middle until the condition holds.
Routine TapUntil(std::string path, std::function<bool()> condition) {
  Wait wait = Patiently(Shows(path));
  co_await std::move(wait);
  for (int tries = 0; !lost && !condition(); ++tries) {
    if (tries == kTapTries || !Stage::Find(path)) {
      lost = true;
      co_return;
    }
    co_await RealSeconds(kBeforeTapSeconds);
    const Vec2 point = ScreenPoint(path);
    Press(Kind::Down, point);
    co_await NextFrame();
    Press(Kind::Up, point);
    Wait answer = Patiently(condition);
    co_await std::move(answer);
    if (!condition()) lost = false;
  }
}

// As the home screen opens a minigame, which names the game for the screens that it shares with others.
Routine Open(std::string scene) {
  if (const auto game = GameplaySceneNamed(scene)) Scenes::CurrentGameplayScene = *game;
  Stage::Load(scene);
  Wait wait = Patiently([scene] { return Stage::SceneName() == scene; });
  co_await std::move(wait);
}

// The first chapter's second level: the first one teaches, with a hand that never rests.
Routine OpenLevel(std::string scene) {
  co_await Open(scene);
  Wait wait = Patiently([] {
    const auto cells = Stage::FindAll<MenuMinigameCell>();
    return !cells.empty() && cells.front()->Scale().x == 1;
  });
  co_await std::move(wait);
  if (lost) co_return;
  ChapterScreenManager::Current()->Puzzle().Save(0).currentLevel = 1;
  Q4RGameStatics::IsGameStart = false;
  const std::function<bool()> started = [] { return Q4RGameStatics::IsGameStart; };
  co_await TapUntil("Chapter 0", started);
}

Routine Pause() {
  co_await OpenLevel("Block");
  const std::function<bool()> paused = Shows("Popup Pause");
  co_await TapUntil("Top Bar/Pause", paused);
}

Routine OpenShop() {
  co_await Open("Home");
  const std::function<bool()> open = Shows("Popup Shop");
  co_await TapUntil("Dock/Shop", open);
}

// Past the choice of difficulty.
Routine PlayBot(std::string scene, std::string button, std::string started) {
  co_await Open(scene);
  const std::string play = "Popup Choose Difficulty/Panel/Play";
  const std::function<bool()> choosing = Shows(play);
  co_await TapUntil(button, choosing);
  const std::function<bool()> playing = Shows(started);
  co_await TapUntil(play, playing);
}

// Tic-tac-toe's selection screen offers a match against someone online a few seconds after it opens, and
// again, twice as late, after each one the player declines or lets go by.
constexpr float kChallengeSeconds = 8;
const std::string kChallenge = "Popup Rematch/Panel/Decline";

Routine TicTacToeChallenge() {
  co_await Open("TicTacToe");
  Wait wait = Patiently(Shows(kChallenge), kChallengeSeconds);
  co_await std::move(wait);
}

// The next offer comes after the measurement.
Routine TicTacToeDeclined() {
  co_await TicTacToeChallenge();
  const std::function<bool()> declined = [] { return !Stage::Find(kChallenge); };
  co_await TapUntil(kChallenge, declined);
}

Routine EndlessAfterTutorial() {
  DataGameSave::data.dataBlockEndlessSave.IsTutorial = true;
  co_await Open("BlockEndless");
}

Routine ScrewsAfterTutorial() {
  ScrewPuzzle::CurrentLevel() = ScrewPuzzle::kHintTutorial + 1;
  co_await Open("ScrewPuzzle");
}

// Drags the piece over the board and round and round, as long as the app runs.
Routine CirclePiece(Vec2 from, Vec2 centre) {
  constexpr float kLeadSeconds = 0.5f;
  constexpr float kTurnsPerSecond = 0.5f;
  const float radius = 0.12f * Screen::Size().x;
  const auto start = SteadyClock::now();
  for (;;) {
    co_await NextFrame();
    const float seconds = std::chrono::duration<float>(SteadyClock::now() - start).count();
    const float angle = 2 * float(M_PI) * kTurnsPerSecond * seconds;
    const Vec2 round = centre + radius * Vec2(std::cos(angle), std::sin(angle));
    Press(Kind::Move, seconds < kLeadSeconds ? glm::mix(from, round, seconds / kLeadSeconds) : round);
  }
}

Routine DragPiece() {
  co_await OpenLevel("Block");
  Wait wait = Patiently(Shows("Pieces/Piece1"));
  co_await std::move(wait);
  if (lost) co_return;
  co_await RealSeconds(kBeforeTapSeconds);
  const Vec2 from = ScreenPoint("Pieces/Piece1");
  Press(Kind::Down, from);
  Stage::Find("Director")->StartRoutine(CirclePiece(from, Screen::Size() * Vec2(0.5f, 0.55f)));
}

// Keeps the mallet after the puck while it is on the player's half, and back at the goal otherwise, as long
// as the app runs.
Routine FollowPuck(Vec2 home) {
  constexpr float kHandEase = 0.3f;
  for (Vec2 hand = home;;) {
    co_await NextFrame();
    const Ref<Object> puck = Stage::Find("Match/Puck");
    if (!puck) continue;
    const Vec2 seen = Camera::WorldToScreen(puck->WorldRect().Center());
    const Vec2 target = seen.y < Screen::Size().y / 2 ? seen : home;
    hand = glm::mix(hand, target, kHandEase);
    Press(Kind::Move, hand);
  }
}

Routine PlayPuck() {
  co_await PlayBot("AirHockey", "Modes/Bot", "Match/Puck");
  if (lost) co_return;
  const Vec2 home = ScreenPoint("Match/Player_1");
  Press(Kind::Down, home);
  Stage::Find("Director")->StartRoutine(FollowPuck(home));
}

struct Stop {
  const char* name;
  std::function<Routine()> reach;
  // Whether a finger moves on it all the while.
  bool touched = false;
};

const std::vector<Stop>& Stops() {
  static const std::vector<Stop> stops{
      {"Home", [] { return Open("Home"); }},
      {"Shop", OpenShop},
      {"Blocks chapter menu", [] { return Open("Block"); }},
      {"Escape chapter menu", [] { return Open("Escape"); }},
      {"Connect chapter menu", [] { return Open("Connect"); }},
      {"One Stroke chapter menu", [] { return Open("OneStroke"); }},
      {"Tic-Tac-Toe start screen", TicTacToeDeclined},
      {"Tic-Tac-Toe challenge popup", TicTacToeChallenge},
      {"Endless start screen", [] { return Open("BlockEndless"); }},
      {"Screws start screen", [] { return Open("ScrewPuzzle"); }},
      {"Hexa Fall start screen and level", [] { return Open("HexaFall"); }},
      {"Air Hockey menu", [] { return Open("AirHockey"); }},
      {"Pool start screen and level", [] { return Open("Pool"); }},
      {"Blocks level", [] { return OpenLevel("Block"); }},
      {"Escape level", [] { return OpenLevel("Escape"); }},
      {"Connect level", [] { return OpenLevel("Connect"); }},
      {"One Stroke level", [] { return OpenLevel("OneStroke"); }},
      {"Tic-Tac-Toe level", [] { return PlayBot("TicTacToe", "Modes/Play vs Bot", "Gameplay/Board Area"); }},
      {"Endless level", EndlessAfterTutorial},
      {"Screws level", ScrewsAfterTutorial},
      {"Air Hockey level", [] { return PlayBot("AirHockey", "Modes/Bot", "Match/Puck"); }},
      {"Blocks pause popup", Pause},
      {"Blocks, dragging a piece", DragPiece, true},
      {"Air Hockey, the puck in play", PlayPuck, true},
  };
  return stops;
}

Routine Measure(std::string name) {
  co_await RealSeconds(kSettleSeconds);
  const ProcessorUse use;
  Say("measuring " + name);
  co_await RealSeconds(kRestSeconds);
  Say("cpu " + name, use.Percent());
}

}  // namespace

void SayRestingStops() {
  for (const Stop& stop : Stops()) Say((stop.touched ? "touched " : "stop ") + std::string(stop.name));
}

Routine Rest(std::string name) {
  const auto stop = std::ranges::find(Stops(), name, &Stop::name);
  if (stop == Stops().end()) throw std::invalid_argument("no resting screen is called " + name);
  lost = false;
  co_await stop->reach();
  if (lost) {
    Say("lost " + name);
  } else {
    co_await Measure(name);
  }
}

}  // namespace qm::bench
