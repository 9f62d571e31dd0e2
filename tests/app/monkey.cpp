/*
 * Feeds the app random input and throws as soon as something that must hold does not. A gesture is
 * planned whole into a finger's queue and played out one step at a time, so that the gestures of
 * several fingers interleave with each other and with keys, pauses and waits. Check runs after
 * each event and compares coins, saved progress and what is showing with what it remembered,
 * counting news in the tally. The choices, the app's own seed among them, are drawn from one
 * Random, so an added or reordered draw changes the rest of the run.
 */
#include "app/monkey.h"

#include "app/controls.h"
#include "app/planted_save.h"
#include "app/way_home.h"
#include "engine/core/type_name.h"
#include "engine/physics/physics.h"
#include "foundation/foundation.h"
#include "foundation/settings/sdk_settings.h"
#include "shell/home/game_cell_controller.h"
#include "support/house_ads.h"

namespace qm {
namespace {

using Kind = InputEvent::Kind;

constexpr float kLongestFrameSeconds = 0.1f;
constexpr const char* kKeys[] = {"M",    "N",     "L",  "Escape", "Return", "Backspace", "Delete",
                                 "Left", "Right", "Up", "Down",   "Home",   "End"};
constexpr const char* kTexts[] = {
    "0",        "1",           "7",        "49",  "50", "-1", "9999", " ", "Ada", "{0}%s", "<color=#f00>",
    "<sprite=", "Việt 日本語", "\xff\xc3", "🙂"};
// Pressing these as often as the rest would leave no game time to end.
constexpr std::string_view kLeavers[] = {"Home", "Back", "Pause", "Button", "Restart", "Toggle UI"};

void Require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault + " in " + Stage::SceneName());
}

// Skips an inactive object with all its children. NaN and infinity survive addition, so one test
// of the sum covers position, scale, size and rotation.
void RequireFinitePoses(const Object& object) {
  if (!object.IsActive()) return;
  const Vec2 sum = object.Position() + object.Scale() + object.Size() + object.Rotation();
  if (!std::isfinite(sum.x + sum.y)) Require(false, object.Path() + " is nowhere");
  for (const auto& child : object.ChildObjects()) RequireFinitePoses(*child);
}

}  // namespace

// What Check compares with is read after Start, so that changes made by the launch itself do not
// count as news.
Monkey::Monkey(TestApp& app, Random& random, std::string scene, Tally& tally)
    : _app(app), _random(random), _scene(std::move(scene)), _tally(tally) {
  Start();
  _progress = ProgressOf(DataGameSave::data);
  _coins = DataGameSave::data.playerInfo.coin;
}

// Allows 30 frames of 0.1 seconds, three seconds of app time, for the scene to come, and goes on
// without it after that. Old steps are dropped because they were planned for the previous run.
void Monkey::Start() {
  _app.options.seed = _random.Next();
  _app.Start(_scene);
  _fingers = {};
  for (int i = 0; i < 30 && Stage::SceneName() != _scene; ++i) _app->Step(1, kLongestFrameSeconds);
}

// Stricter than Check, which lets coins be spent: across a restart they may only stay or grow.
void Monkey::Restart() {
  const int coins = DataGameSave::data.playerInfo.coin;
  Start();
  ++_tally["restarts"];
  Require(DataGameSave::data.playerInfo.coin >= coins, "A restart lost coins");
  Check();
}

// One wildness holds for the whole call, and two of the four choices are 0. Off its scene the
// monkey heads back at about one event in ten, so it also plays a little where it has strayed.
void Monkey::Play(int events) {
  _wildness = _random.Pick(std::array{0.0f, 0.0f, 0.05f, 0.3f});
  for (int i = 0; i < events; ++i) {
    if (Stage::SceneName() != _scene && _random.Chance(0.1f)) Return();
    Act();
    ++_tally["events"];
    Check();
  }
  // Now and then the end comes in the middle of whatever is going on.
  if (_random.Chance(0.15f)) Restart();
  LetGo();
  for (const auto& root : Stage::Roots()) RequireFinitePoses(*root);
}

// False for a scene that is not among the games with an id below kMinigameCount. Return and
// FindHome then restart the app to get back to it.
bool Monkey::HasCard() const {
  for (int id = 0; id < kMinigameCount; ++id) {
    if (NameOf(static_cast<SceneGamePlay>(id)) == _scene) return true;
  }
  return false;
}

// With a card, opening it also puts the monkey back in its own scene. Without one, any game is
// opened to prove that home works, and the restart brings the scene back.
void Monkey::FindHome() {
  GoHome(*_app);
  Check();
  const auto anyGame = static_cast<SceneGamePlay>(_random.Range(0, kMinigameCount));
  OpenFromHome(*_app, HasCard() ? _scene : NameOf(anyGame));
  if (!HasCard()) Restart();
  ++_tally["ways home"];
}

// Plans nothing when no matching card is on screen; random acts then go on until a later try finds
// one. The tap queues up behind whatever finger 0 still has to do.
void Monkey::Return() {
  if (Stage::SceneName() == NameOf(SceneName::Q4RLoading)) return;
  if (!HasCard()) return Restart();
  for (const auto& card : Stage::FindAll<GameCellController>()) {
    if (NameOf(static_cast<SceneGamePlay>(card->config.id)) == _scene)
      Plan(0, {{card->WorldRect().Center()}});
  }
}

void Monkey::Act() {
  // At wildness 0.3 this is 0.3 / 3 + 0.005 = 0.105, about one act in ten; a calm spell keeps one
  // in 200.
  if (_random.Chance(_wildness / 3 + 0.005f)) return Interrupt();
  if (_random.Chance(_wildness)) {
    const int finger = _random.Range(1, 3);
    if (_fingers[finger].empty()) Plan(finger, {{AnyTarget()}});
    return MoveFinger(finger);
  }
  // Lets the extra fingers finish what they began, as finger 0 goes on in between.
  for (const int finger : {1, 2}) {
    if (!_fingers[finger].empty() && _random.Chance(0.4f)) return MoveFinger(finger);
  }
  if (_fingers[0].empty()) {
    if (_random.Chance(0.3f)) return Wait(_random.Pick(std::array{0.1f, 0.3f, 0.3f, 0.6f, 1.0f, 2.5f}));
    PlanGesture(0);
  }
  MoveFinger(0);
}

// A good move may hold several gestures, which are queued one after another on the same finger.
// Where GoodMove has none to offer, a random tap or drag follows.
void Monkey::PlanGesture(int finger) {
  if (!Stage::Held() && Q4RPopups::Stacks.empty() && _random.Chance(0.5f)) {
    for (const Gesture& gesture : GoodMove(_random)) Plan(finger, gesture);
    if (!_fingers[finger].empty()) return;
  }
  Gesture gesture{{AnyTarget()}};
  if (_random.Chance(0.25f)) {
    for (int i = _random.Range(1, 5); i > 0; --i)
      gesture.points.push_back(_random.Chance(0.5f) ? AnyTarget() : AnyPoint());
  }
  Plan(finger, gesture);
  if (_random.Chance(0.1f)) Plan(finger, gesture);
}

// Points A and B become Down at A, Move to B and Up: the exchange yields Down once and Move from
// then on. A gesture needs at least one point, or no Down is sent.
void Monkey::Plan(int finger, const Gesture& gesture) {
  auto& steps = _fingers[finger];
  Kind kind = Kind::Down;
  for (const Vec2 point : gesture.points)
    steps.push_back({std::exchange(kind, Kind::Move), [point] { return point; }});
  if (gesture.last) steps.push_back({Kind::Move, gesture.last});
  steps.push_back({Kind::Up, {}});
}

// The queue must not be empty. The point is worked out only now, so that a gesture's `last` sees
// the piece where it is after being picked up.
void Monkey::MoveFinger(int finger) {
  auto& steps = _fingers[finger];
  const Step step = std::move(steps.front());
  steps.pop_front();
  const Vec2 point = step.point();
  // A finger lifts where it is.
  if (!steps.empty() && steps.front().kind == Kind::Up) steps.front().point = [point] { return point; };
  InputSystem::Current().Push({step.kind, finger, Camera::WorldToScreen(point)});
  // Without a frame in between, the next event arrives together with this one.
  if (!_random.Chance(_wildness)) _app->Step(1, _random.Pick(std::array{Driver::kFrameSeconds, 0.05f}));
}

void Monkey::Interrupt() {
  switch (_random.Range(0, 8)) {
    case 0: return _app->Key(_random.Pick(kKeys));
    case 1: return _app->Type(_random.Pick(kTexts));
    case 2: return _app->Wheel(AnyTarget(), _random.Range(-8.0f, 8.0f));
    case 3:
      _app->Focus(false);
      Wait(_random.Value());
      return _app->Focus(true);
    case 4:
      _app->Pause(true);
      // A single frame as long as the whole absence; 90,000 seconds are 25 hours.
      _app->Step(1, _random.Pick(std::array{1.0f, 200.0f, 90'000.0f}));
      return _app->Pause(false);
    case 5: {
      // Two controls pressed and released in the very same frames.
      const std::array points{Camera::WorldToScreen(AnyTarget()), Camera::WorldToScreen(AnyTarget())};
      // Fingers 3 and 4 have no queue, so these presses cannot mix with a gesture under way.
      for (const Kind kind : {Kind::Down, Kind::Up}) {
        InputSystem::Current().Push({kind, 3, points[0]});
        _app->Send({kind, 4, points[1]});
      }
      return;
    }
    case 6: _app->Step(1, 0); return;
    default: return Wait(_random.Range(0.0f, 7.0f));
  }
}

void Monkey::Wait(float seconds) {
  for (; seconds > 0; seconds -= kLongestFrameSeconds) {
    _app->Step(1, std::min(seconds, kLongestFrameSeconds));
    Check();
  }
}

void Monkey::LetGo() {
  _fingers = {};
  _app->Send({Kind::CancelAll});
  _app->Step(10);
}

// A little beyond the screen too, where a held mouse can go.
Vec2 Monkey::AnyPoint() {
  return Camera::View().At({_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)});
}

// Does more than choose a point: it may first type into a focused field or let five seconds pass
// for a rewarded ad, which steps the app.
Vec2 Monkey::AnyTarget() {
  if (KeyboardHandler::Focused() && _random.Chance(0.7f)) {
    _app->Key(_random.Pick(kKeys));
    _app->Type(_random.Pick(kTexts));
  }
  if (ShowsRewardedAd() && _random.Chance(0.5f)) Wait(5);
  if (ShowsRatingPrompt()) ++_tally["aims at the rating prompt"];
  if (_random.Chance(0.1f)) return AnyPoint();
  // Games with physics read the screen as a whole.
  if (Q4RPopups::Stacks.empty() && _random.Chance(0.5f)) {
    const auto bodies = Stage::FindAll<Body>();
    if (!bodies.empty()) return Camera::View().Clamp(_random.Pick(bodies)->WorldPosition());
  }
  auto controls = Controls();
  _random.Shuffle(controls);
  for (const auto& control : controls) {
    // A leaver is passed over nine times in ten when calm and six in ten at wildness 0.3.
    if (std::ranges::count(kLeavers, control->Name()) > 0 && !_random.Chance(0.1f + _wildness)) continue;
    if (!IsWithinReach(*control)) continue;
    return control->WorldRect().At(_random.Chance(0.6f) ? Vec2(0.5f)
                                                        : Vec2{_random.Value(), _random.Value()});
  }
  return AnyPoint();
}

void Monkey::Check() {
  const int coins = DataGameSave::data.playerInfo.coin;
  // Spending may reach zero but not go below it: 50 to 0 passes, 50 to -1 throws. A balance that
  // is already negative may not sink further.
  if (coins < std::min(_coins, 0)) Require(false, fmt::format("The coins fell from {} to {}", _coins, coins));
  if (coins != _coins) ++_tally[coins > _coins ? "coins earned" : "coins spent"];
  _coins = coins;

  auto progress = ProgressOf(DataGameSave::data);
  if (progress != _progress) {
    ++_tally["progress"];
    for (const auto& [name, before] : _progress) {
      // The developer's level field goes back as well as forward.
      if (name.ends_with("level") && Q4RSDKSettings::Load().TestTool) continue;
      // A name that has vanished reads as 0 here, and so fails if it stood above 0.
      Require(progress[name] >= before,
              fmt::format("\"{}\" fell from {} to {}", name, before, progress[name]));
    }
    // Read afresh, because the lookups above may have added zeros for missing names.
    _progress = ProgressOf(DataGameSave::data);
  }

  std::set<std::string> showing;
  for (const auto& held : Q4RPopups::Stacks) {
    if (const Q4RPopups* popup = held ? &*held : nullptr) showing.insert(TypeName(typeid(*popup)));
  }
  if (Stage::Held()) showing.insert(ShowsRewardedAd() ? "rewarded ad" : "other ad");
  if (Stage::SceneName() == NameOf(SceneGamePlay::TicTacToe)) {
    const auto end = Stage::Find("End Screen");
    if (end && end->Get<Canvas>()->Enabled()) showing.insert("end screen");
  }
  // Counts a thing when it appears, not for each event it stays.
  for (const std::string& what : showing) _tally[what] += !_showing.contains(what);
  _showing = std::move(showing);
}

}  // namespace qm
