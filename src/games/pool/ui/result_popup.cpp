/*
 * Builds the result popup with blank texts and fills it in for the game that has just ended. Show
 * leaves it to CheckInstance to supply the popup, then stores the new-game callback, makes the
 * popup appear and lets Init write the result. The Replay button hides the popup and runs that
 * callback; Home changes the scene instead.
 */
#include "games/pool/ui/result_popup.h"

#include <fmt/format.h>

#include "games/pool/rules/table_plan.h"
#include "shell/widgets/decor.h"

namespace qm::pool {

PopupPoolResult::PopupPoolResult() : LoadedPopup(Entrance::Animated) {
  _title = Frame("", {900, 1060});
  _rays = theme::Rays(*Panel, "Rays", Place::Top({0, -360}, Vec2(560)));
  _mascot = theme::Sprite(*Panel, "Mascot", Place::Top({0, -360}, Vec2(400)), {});
  _verdict = theme::Label(*Panel, "Verdict", Place::Top({0, -650}, {780, 90}), "", theme::Ink(62));
  _tally =
      theme::Label(*Panel, "Tally", Place::Top({0, -735}, {780, 70}), "", theme::Body(44, theme::kSoftInk));

  theme::IconButton(*Panel, "Home", Place::BottomLeft({170, 150}, {200, 160}), "home", theme::kSky)
      .onClick.Subscribe(*this, [] { Scenes::ChangeScene(SceneName::Home); });
  theme::TextButton(*Panel, "Restart", Place::BottomRight({-330, 150}, {520, 160}), "Replay", theme::kGreen,
                    "restart")
      .onClick.Subscribe(*this, [this] {
        Disappear();
        _onNewGame();
      });
  _confetti = Confetti(*Panel, {0, 380});
  // Behind the title and the picture.
  _confetti->SetSiblingIndex(0);
}

void PopupPoolResult::Show(const Shot& lastShot, Action onNewGame) {
  // The lambda owns copies of the shot and the callback, so it does not depend on the caller's
  // variables when it runs.
  CheckInstance([lastShot, onNewGame = std::move(onNewGame)](PopupPoolResult& popup) {
    popup._onNewGame = onNewGame;
    popup.Appear();
    popup.Init(lastShot);
  });
}

void PopupPoolResult::Init(const Shot& lastShot) {
  const bool cleared = lastShot.ballsLeft == 0;
  // Title, picture, rays and texts are set for both outcomes, so a popup that is shown again keeps
  // nothing of an earlier result.
  _title->SetText(cleared ? "Table Cleared!" : "Game Over!");
  theme::Recolor(*_title->Parent(), cleared ? theme::kViolet : theme::kCoral);
  _mascot->SetPicture(cleared ? "Art/Result/frog_happy.svg" : "Art/Result/frog_sad.svg");
  _rays->SetActive(cleared);
  _verdict->SetText(cleared ? "Every ball is down" : "Out of spare balls");
  // With 15 balls, 3 of them left and 9 shots, this reads "12 of 15 potted in 9 shots".
  _tally->SetText(fmt::format("{} of {} potted in {} {}", kBallCount - lastShot.ballsLeft, kBallCount,
                              lastShot.number, lastShot.number == 1 ? "shot" : "shots"));
  if (cleared) _confetti->Play();
  Sounds::PlaySound(cleared ? Sounds::Sfx_Win : Sounds::Sfx_Lose);
}

}  // namespace qm::pool
