#pragma once

#include <deque>

#include "games/air_hockey/match/game_play_screen_controller.h"
#include "games/air_hockey/rules/difficulty.h"
#include "games/air_hockey/table/ball.h"
#include "games/air_hockey/table/player.h"
#include "support/minigame_test.h"

// Plays air hockey by pointer events, for the tests and the benchmarks. Points are in table units.
namespace qm::AirHockey {

inline GamePlayScreenController& Table() { return *GamePlayScreenController::Instance(); }
inline Vec2 OnTable(Vec2 point) { return Table().root->ToWorld(point); }
inline Player& Mallet(PlayerInfo player) {
  return *Table().GeneratedPlayer.at(static_cast<size_t>(player) - 1);
}
inline bool PuckIsLive() { return Table().GeneratedBall && Table().GeneratedBall->ballRigidBody->Enabled(); }
inline bool MatchIsOver() {
  return std::max(Table().Player1Score, Table().Player2Score) >= GamePlayScreenController::GoalsToWin;
}

// A fair casual player at the lower end. It sees the puck 200 ms late, guesses where it has got to since,
// misjudges it a little, and has a hand of limited speed.
class ScriptedPerson {
 public:
  explicit ScriptedPerson(uint64_t seed) : _random(seed) {}

  // Where the finger is after one more frame.
  Vec2 Step() {
    const Ref<Ball> puck = Table().GeneratedBall;
    if (puck) {
      _seen.push_back(Table().root->ToLocal(puck->ballRigidBody->DrawnPosition()));
    } else {
      _seen.clear();
    }
    if (_seen.size() > kReactionFrames + kGlanceFrames + 1) _seen.pop_front();
    if (_frame++ % kMisjudgeFrames == 0)
      _error = Vec2(_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)) * kMisjudgement;

    const Vec2 way = (_seen.size() > kReactionFrames + kGlanceFrames ? Plan() : kHome) - _hand;
    _hand += Normalized(way) * std::min(glm::length(way) * kHandEase, kHandSpeed * Driver::kFrameSeconds);
    return _hand;
  }

  static constexpr Vec2 kHome{0, -3.4f};

 private:
  static constexpr size_t kReactionFrames = 12;
  static constexpr size_t kGlanceFrames = 3;
  static constexpr int kMisjudgeFrames = 30;
  static constexpr float kMisjudgement = 0.5f;
  static constexpr float kHandSpeed = 16;
  static constexpr float kHandEase = 0.35f;
  static constexpr float kStrikeRange = 1.5f;

  // Where a straight path ends up when it is reflected at -limit and limit.
  static float Folded(float x, float limit) { return std::abs(std::remainder(x + limit, 4 * limit)) - limit; }

  Vec2 Plan() const {
    const Vec2 velocity = (_seen[kGlanceFrames] - _seen[0]) / (kGlanceFrames * Driver::kFrameSeconds);
    const Vec2 limit = Vec2(Table().Layout().halfWidth, kHalfLength) - kPuckRadius;
    const auto in = [&](float seconds) {
      const Vec2 straight =
          _seen[kGlanceFrames] + velocity * (kReactionFrames * Driver::kFrameSeconds + seconds);
      return Vec2(Folded(straight.x, limit.x), Folded(straight.y, limit.y)) + _error;
    };
    const Vec2 puck = in(0);
    if (glm::length(velocity) < 1 && puck.y < kMalletRadius) {
      const bool behind = _hand.y < puck.y - kMalletRadius;
      return puck + Vec2(0, behind ? 0.6f : -1.4f);
    }
    if (in(0.05f).y >= puck.y || puck.y < _hand.y) return {puck.x / 5, kHome.y};
    if (puck.y < -1 && glm::distance(puck, _hand) < kStrikeRange)
      return _hand + Normalized(in(0.05f) - _hand) * 1.2f;
    const float arrival = (puck.y - kHome.y - kMalletRadius) / std::max(std::abs(velocity.y), 1.0f);
    return {std::clamp(in(arrival).x, -1.4f, 1.4f), kHome.y};
  }

  Random _random;
  std::deque<Vec2> _seen;
  Vec2 _hand = kHome;
  Vec2 _error{0};
  int _frame = 0;
};

class HockeyPlayer : public MinigamePlayer {
 public:
  void OpenMenu() { OpenGame(SceneGamePlay::AirHockey); }

  // These two start from the game's menu and return when the first puck can be hit.
  void StartBotMatch(AirHockeyDifficulty difficulty) {
    app->Tap("Modes/Bot");
    Settle();
    const float along = Lerp(0.01f, 0.99f, static_cast<float>(difficulty) / 3);
    app->Tap(app->Get("Panel/Slider").WorldRect().At({along, 0.5f}));
    app->Tap("Panel/Play");
    AwaitServe();
  }
  void StartDuel() {
    app->Tap("Modes/Two Players");
    AwaitServe();
  }

  void AwaitServe() {
    const bool served =
        app->WaitUntil([] { return Table().GeneratedBall && !PuckIsLive(); }) && app->WaitUntil(PuckIsLive);
    if (!served) throw std::runtime_error("no puck was served");
  }

  // Back to the game's menu, without the result popup and its ads.
  void Reload() {
    Scenes::ChangeScene(SceneGamePlay::AirHockey, false);
    app->Step(2);
    app->WaitUntil([] { return !Stage::FindFirst<FxSceneSwitch>(); });
  }

  // Lets a ScriptedPerson play the match out, and answers how many seconds that took.
  float PlayMatch(uint64_t seed, float maxSeconds = 900) {
    ScriptedPerson person(seed);
    float seconds = 0;
    app->Down(OnTable(ScriptedPerson::kHome));
    while (!MatchIsOver() && seconds < maxSeconds) {
      app->Move(OnTable(person.Step()));
      seconds += Driver::kFrameSeconds;
    }
    app->Up(OnTable(ScriptedPerson::kHome));
    return seconds;
  }

  // How many of that many matches a ScriptedPerson wins. It starts and ends on the game's menu.
  int CountWins(AirHockeyDifficulty difficulty, int matches) {
    app->SetDrawing(false);
    int wins = 0;
    for (int match = 0; match < matches; ++match) {
      StartBotMatch(difficulty);
      PlayMatch(match);
      if (Table().Player1Score == GamePlayScreenController::GoalsToWin) ++wins;
      Reload();
    }
    app->SetDrawing(true);
    return wins;
  }
};

}  // namespace qm::AirHockey
