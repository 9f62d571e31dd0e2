/*
 * Turns the state of the game into words and motion on the screen. Update polls the ball count and
 * the lesson each frame, while OnTurn reacts to the game's TurnDecided event; both move the lesson
 * on through Teach and speak through Say. The lesson goes from Aim to Shoot to Done and, once
 * Done, stays there, so the hand does not come back for a later game on the same screen.
 */
#include "games/pool/ui/pool_screen.h"

#include <fmt/format.h>

#include "foundation/feedback/sounds.h"
#include "games/pool/ui/result_popup.h"

namespace qm::pool {
namespace {

// Time to see the last ball drop.
constexpr float kResultDelaySeconds = 0.6f;

// The hand swings to and fro on an arc about the cue ball, and then pulls the slider.
constexpr float kSwingRadius = 4;
// To either side of the start direction, so the whole arc spans 70 degrees.
constexpr float kSwingDegrees = 35;
constexpr float kSwingSeconds = 2.4f;
constexpr float kPullDistance = 8;
constexpr float kPullSeconds = 1.8f;

}  // namespace

PoolScreen::PoolScreen(View view, PECueForce& power)
    : _view(std::move(view)), _power(power), _game(power.gamePlay) {
  _game->TurnDecided.Subscribe(*this, &PoolScreen::OnTurn);
}

void PoolScreen::OnStart() { Sounds::PlayMusicGameplayBg(); }

void PoolScreen::Update() {
  const int left = _game->balls->count();
  // The shown count starts at 0, so the first frame with balls on the table writes the text
  // without a bounce. Only a falling count bounces; a refilled table does not.
  if (const int before = std::exchange(_shownBalls, left); before != left) {
    _view.ballsLeft->SetText(fmt::format("{} left", left));
    if (left < before) {
      _view.ballsLeft->StopTweens();
      _view.ballsLeft->SetScale(1.3f);
      TweenScale(_view.ballsLeft, 1, 0.3f).Ease(Ease::OutBack);
    }
  }

  if (_lesson == Lesson::Done) return;
  if (_game->ShotCount() > 0) return Teach(Lesson::Done);
  // The rotation can already differ from 0 in the middle of a drag, so the aim counts only once
  // the finger is up.
  const bool hasAimed = _game->rotate->Rotation() != 0 && !Input::Held();
  if (_lesson == Lesson::Aim && (hasAimed || _power->Pulling())) Teach(Lesson::Shoot);
  MoveHand();
}

void PoolScreen::Teach(Lesson lesson) {
  _lesson = lesson;
  _lessonSeconds = 0;
  _view.hand->SetActive(lesson != Lesson::Done);
  // At the slider it is mirrored, to stay on the screen.
  _view.hand->SetScale({lesson == Lesson::Shoot ? -1 : 1, 1});
  switch (lesson) {
    case Lesson::Aim: return Say("Drag around the white ball to aim", Color::White());
    case Lesson::Shoot: return Say("Pull the slider down, let go to shoot", Color::White());
    case Lesson::Done: return Say("Pot all 15 balls to clear the table", theme::kMist);
  }
}

void PoolScreen::MoveHand() {
  // A touch sets the clock back to 0, which makes alpha 0 in both lessons: the hand is gone while
  // the player acts and starts its motion afresh on release.
  _lessonSeconds = Input::Held() ? 0 : _lessonSeconds + Time::Delta();
  float alpha = Clamp01(4 * _lessonSeconds);
  if (_lesson == Lesson::Aim) {
    const float swing = kSwingDegrees * std::sin(2 * kPi * _lessonSeconds / kSwingSeconds);
    _view.hand->SetWorldPosition(_game->startPosition + kSwingRadius * AimDirection(swing));
  } else {
    // One pull takes 1.8 seconds. The hand rests for the first and the last fifth of it and is
    // fully opaque from phase 0.125 to 0.875, so its jump back to the start happens while it is
    // faded out.
    const float phase = std::fmod(_lessonSeconds / kPullSeconds, 1.0f);
    _view.hand->SetWorldPosition(_view.handle->WorldPosition() -
                                 Vec2(0, kPullDistance * glm::smoothstep(0.2f, 0.8f, phase)));
    alpha = Clamp01(8 * std::min(phase, 1 - phase));
  }
  _view.hand->SetGroupAlpha(alpha);
}

void PoolScreen::OnTurn(Turn turn, const Shot& shot) {
  const bool lastSpare = shot.spareBalls == 1;
  switch (turn) {
    case Turn::AimAgain:
      if (shot.number == 0) return _lesson == Lesson::Done ? Teach(Lesson::Done) : Teach(Lesson::Aim);
      if (shot.potted == 0) return Say("From now on a miss costs a spare ball", theme::kMist);
      return Say(shot.potted == 1 ? "Nice shot!" : fmt::format("{} balls in one shot!", shot.potted),
                 theme::kLime);
    case Turn::Foul:
      return Say(lastSpare ? "Foul! This is your last ball" : "Foul! The white ball dropped", theme::kCoral);
    case Turn::Miss:
      return Say(lastSpare ? "Missed! This is your last ball" : "Missed! That costs a spare ball",
                 theme::kAmber);
    case Turn::GameOver:
      Say(shot.ballsLeft == 0 ? "Well played!" : "No spare balls left", theme::kMist);
      // The shot is copied into the callback, which runs after this call and its reference have
      // ended.
      After(kResultDelaySeconds,
            [this, shot] { PopupPoolResult::Show(shot, Guard([this] { _game->Restart(); })); });
  }
}

void PoolScreen::Say(const std::string& text, Color color) {
  _view.caption->SetText(text);
  _view.caption->SetColor(color);
  _view.caption->StopTweens();
  _view.caption->SetScale(0.85f);
  TweenScale(_view.caption, 1, 0.3f).Ease(Ease::OutBack);
}

}  // namespace qm::pool
