/*
 * Shows the winner's colour, mallet and score in a popup whose widgets are built once in the
 * constructor. Show obtains the instance, stores the restart action, fills in the result and only
 * then lets the popup appear with confetti and sound. Init rewrites everything that depends on the
 * scores, so the same widgets can serve another result.
 */
#include "games/air_hockey/view/popup_duel_result.h"

#include <fmt/format.h>

#include "games/air_hockey/view/pieces.h"
#include "shell/widgets/decor.h"
#include "shell/widgets/second_tap.h"

namespace qm::AirHockey {
namespace {

constexpr Vec2 kHomeSize{200, 160};
constexpr Vec2 kReplaySize{490, 160};
constexpr float kButtonY = 160;
constexpr Vec2 kWinnerAt{0, 150};

}  // namespace

void PopupDuelResult::Show(int player1Score, int player2Score, Action onRestart) {
  // Captures by value, so the scores and the action stay valid even if the callback runs after
  // Show has returned.
  CheckInstance([=](PopupDuelResult& popup) {
    popup._onRestart = onRestart;
    popup.Init(player1Score, player2Score);
    popup.Appear();
    popup._confetti->Play();
    Sounds::PlaySound(Sounds::Sfx_Win);
  });
}

PopupDuelResult::PopupDuelResult() : LoadedPopup(Entrance::Animated), _title(Frame("", {860, 1020})) {
  Celebration(*Panel, kWinnerAt, 520);
  _mallet = theme::Sprite(*Panel, "Winner", Place::Center(kWinnerAt - Vec2(0, 30), Vec2(320)), kBlueMallet);
  theme::Sprite(*_mallet, "Crown", Place::Top({0, 0}, Vec2(170)), "Art/Result/crown.svg");
  _score = theme::Label(*Panel, "Score", Place::Center({0, -140}, {600, 170}), "", theme::Ink(130));

  theme::IconButton(*Panel, "Home", Place::Bottom({-260, kButtonY}, kHomeSize), "home", theme::kSky)
      .onClick.Subscribe([] {
        // Comes before the scene change, so that the guard is already in place when the change
        // begins.
        SwallowSecondTap();
        Scenes::ChangeScene(SceneName::Home, false);
      });
  // The handler reads the stored action when it is tapped, not when it is wired up, so Show can
  // supply it after construction.
  theme::TextButton(*Panel, "Restart", Place::Bottom({115, kButtonY}, kReplaySize), "Replay", theme::kGreen,
                    "restart")
      .onClick.Subscribe(*this, [this] { _onRestart(); });
  _confetti = Confetti(*Panel, {0, 380});
  // Behind the title and the picture.
  _confetti->SetSiblingIndex(0);
}

// Blue wins only with the strictly higher score, and every other pair goes to red. A result of 7
// and 5 gives "Blue Wins!" and the blue mallet.
void PopupDuelResult::Init(int player1Score, int player2Score) {
  const bool blueWon = player1Score > player2Score;
  const PlayerInfo winner = blueWon ? PlayerInfo::PlayerOne : PlayerInfo::PlayerTwo;
  _title->SetText(blueWon ? "Blue Wins!" : "Red Wins!");
  theme::Recolor(*_title->Parent(), ColorOf(winner));
  _mallet->SetPicture(MalletOf(winner));
  // Each number carries its player's colour through markup, and player one's always comes first,
  // whoever won.
  _score->SetText(fmt::format("<color={}>{}</color> : <color={}>{}</color>",
                              ColorOf(PlayerInfo::PlayerOne).Hex(), player1Score,
                              ColorOf(PlayerInfo::PlayerTwo).Hex(), player2Score));
}

}  // namespace qm::AirHockey
