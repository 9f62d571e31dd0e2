#include "games/air_hockey/air_hockey_screen.h"

#include "foundation/theme/theme.h"
#include "games/air_hockey/match/game_manager.h"
#include "games/air_hockey/rules/difficulty.h"
#include "games/air_hockey/view/pieces.h"

namespace qm {
namespace {

using AirHockey::GameManager;

constexpr Vec2 kPlateSize{210, 126};
constexpr float kPlateX = 136;
constexpr float kMascotSize = 140;

// A slab in the player's colour, with the goals towards the middle and the icon on the outside.
Text& ScorePlate(SceneItem& bar, std::string name, AirHockey::PlayerInfo player) {
  const float side = SideOf(player);
  Image& plate =
      theme::Slab(bar, std::move(name), Place::Center({side * kPlateX, -4}, kPlateSize), ColorOf(player));
  theme::Sprite(plate, "Icon", Place::Center({side * 46, 5}, Vec2(64)), theme::Icon("person"));
  return theme::Label(plate, "Score", Place::Center({side * -44, 6}, {90, 110}), "0", theme::Heading(80));
}

}  // namespace

AirHockeyUIManager::AirHockeyUIManager()
    : txtPlayer1Score(ScorePlate(*this, "Player 1", AirHockey::PlayerInfo::PlayerOne)),
      txtPlayer2Score(ScorePlate(*this, "Player 2", AirHockey::PlayerInfo::PlayerTwo)),
      _opponentIcon(Find("Player 2/Icon")->Get<Image>()),
      _mascot(theme::Sprite(*this, "Difficulty", Place::Right({-theme::kMargin - 60, 0}, Vec2(kMascotSize)),
                            {})) {
  theme::Label(*this, "Colon", Place::Center({0, 8}, {50, 110}), ":", theme::Heading(72, theme::kMist));
}

void AirHockeyUIManager::ShowMatchStart() {
  txtPlayer1Score->SetText("0");
  txtPlayer2Score->SetText("0");
  _opponentIcon->SetPicture(theme::Icon(GameManager::IsAI ? "robot" : "person"));
  _mascot->SetActive(GameManager::IsAI);
  // The face that the difficulty chooser showed.
  for (int step = 0; step <= static_cast<int>(AirHockey::AirHockeyDifficulty::Extream); ++step) {
    if (NameOf(static_cast<AirHockey::AirHockeyDifficulty>(step)) != GameManager::DifficultyType) continue;
    _mascot->SetPicture("Art/Mascot/slime_" + std::to_string(step) + ".svg");
  }
}

void AirHockeyUIManager::ShowScore(AirHockey::PlayerInfo player, int score) {
  const Ref<Text> label = player == AirHockey::PlayerInfo::PlayerOne ? txtPlayer1Score : txtPlayer2Score;
  label->SetText(std::to_string(score));
  label->Parent()->SetScale(1.25f);
  TweenScale(label->Parent(), 1, 0.4f).Ease(Ease::OutBack);
}

}  // namespace qm
