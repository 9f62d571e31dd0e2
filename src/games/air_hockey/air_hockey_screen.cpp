/*
 * Builds the scoreboard and keeps it in step with the match. The constructor makes the score
 * plates, AddNameplates adds the larger plates on tall screens, ShowMatchStart resets the numbers
 * and shows the opponent, and ShowScore updates one side after a goal. The opponent comes from
 * GameManager's static choice, so that must be made before ShowMatchStart. Whether _upperPlate is
 * set decides if the mascot appears in the bar or on the nameplate.
 */
#include "games/air_hockey/air_hockey_screen.h"

#include "foundation/foundation.h"
#include "games/air_hockey/match/game_manager.h"
#include "games/air_hockey/match/game_play_screen_controller.h"
#include "games/air_hockey/rules/difficulty.h"
#include "games/air_hockey/view/pieces.h"
#include "shell/popups/difficulty_looks.h"

namespace qm {
namespace {

using AirHockey::GameManager;
using AirHockey::Nameplate;
using Side = AirHockey::PlayerInfo;

constexpr Vec2 kPlateSize{210, 126};
constexpr float kPlateX = 136;
constexpr float kMascotSize = 140;
// Table units to a canvas unit, and table units between a nameplate and the table.
constexpr float kNameplateScale = 1.0f / 170;
constexpr float kNameplateGap = 0.28f;

// As the difficulty chooser showed it.
const DifficultyLook& BotLook() {
  // Both value() and at() throw on failure, so DifficultyType must name a known difficulty. That
  // holds in a match of two people as well, because ShowMatchStart asks for the look in either
  // mode.
  return kDifficultyLooks.at(
      static_cast<size_t>(AirHockey::DifficultyNamed(GameManager::DifficultyType).value()));
}

// A slab in the player's colour, with the goals towards the middle and the icon on the outside.
Text& ScorePlate(SceneItem& bar, std::string name, Side player) {
  const float side = SideOf(player);
  // The sign of `side` mirrors the whole plate. With a side of 1 the plate is at x 136, its icon
  // 46 to the right of its centre and its score 44 to the left; with -1 all three change sides.
  Image& plate =
      theme::Slab(bar, std::move(name), Place::Center({side * kPlateX, -4}, kPlateSize), ColorOf(player));
  theme::Sprite(plate, "Icon", Place::Center({side * 46, 5}, Vec2(64)), theme::Icon("person"));
  return theme::Label(plate, "Score", Place::Center({side * -44, 6}, {90, 110}), "0", theme::Heading(80));
}

}  // namespace

// The members are initialised in the order of their declaration. _opponentIcon must stay after
// txtPlayer2Score, whose ScorePlate call creates the "Player 2/Icon" that Find looks up.
AirHockeyUIManager::AirHockeyUIManager()
    : txtPlayer1Score(ScorePlate(*this, "Player 1", Side::PlayerOne)),
      txtPlayer2Score(ScorePlate(*this, "Player 2", Side::PlayerTwo)),
      _opponentIcon(Find("Player 2/Icon")->Get<Image>()),
      _mascot(theme::Sprite(*this, "Difficulty", Place::Right({-theme::kMargin - 60, 0}, Vec2(kMascotSize)),
                            {})) {
  theme::Label(*this, "Colon", Place::Center({0, 8}, {50, 110}), ":", theme::Heading(72, theme::kMist));
}

Rect AirHockeyUIManager::AddNameplates(Object& table, const Rect& frame) {
  const float height = Nameplate::kSize.y * kNameplateScale;
  const auto add = [&](Side player) -> Nameplate& {
    // The plate's centre lies a gap and half a plate beyond the frame's end. With an end at 5 and
    // a plate 1 high that is 5 + 0.28 + 0.5 = 5.78. Both ends use max.y, so the frame has to be
    // centred on y = 0.
    const float y = SideOf(player) * (frame.max.y + kNameplateGap + height / 2);
    Object& plate =
        table.Child(player == Side::PlayerOne ? "Lower Plate" : "Upper Plate", Place::Center({0, y}));
    plate.SetScale(kNameplateScale);
    return plate.Add<Nameplate>(player, AirHockey::GamePlayScreenController::GoalsToWin);
  };
  _lowerPlate = add(Side::PlayerOne);
  _upperPlate = add(Side::PlayerTwo);
  // The height grows by a gap and a plate at each end, 2.56 units for a plate 1 high; the width
  // stays the same.
  return Rect::Around(frame.Center(), frame.Size() + Vec2(0, 2 * (kNameplateGap + height)));
}

void AirHockeyUIManager::ShowMatchStart() {
  txtPlayer1Score->SetText("0");
  txtPlayer2Score->SetText("0");
  _opponentIcon->SetPicture(theme::Icon(GameManager::IsAI ? "robot" : "person"));
  _mascot->SetPicture(BotLook().mascot);
  // The upper nameplate shows the same mascot, so the bar leaves it out when there are nameplates.
  _mascot->SetActive(GameManager::IsAI && !_upperPlate);
  if (_upperPlate) IntroducePlayers();
}

// Call this only when the nameplates exist, since both are used without a test.
void AirHockeyUIManager::IntroducePlayers() {
  if (GameManager::IsAI) {
    const auto& player = DataGameSave::data.playerInfo;
    _lowerPlate->Introduce(player.name, GameDataTmp::Instance().listAvatar.at(player.avatar));
    _upperPlate->Introduce(std::string(BotLook().name) + " Bot", BotLook().mascot);
  } else {
    _lowerPlate->Introduce("Blue", AirHockey::kBlueMallet);
    _upperPlate->Introduce("Red", AirHockey::kRedMallet);
  }
  // A second person reads it from the far end.
  _upperPlate->SetRotation(GameManager::IsAI ? 0 : 180);
}

void AirHockeyUIManager::ShowScore(Side player, int score) {
  const bool lower = player == Side::PlayerOne;
  const Ref<Text> label = lower ? txtPlayer1Score : txtPlayer2Score;
  label->SetText(std::to_string(score));
  // The label's parent is the score plate. It jumps to 1.25 times its size and springs back to 1,
  // so the whole plate pops with the new number.
  label->Parent()->SetScale(1.25f);
  TweenScale(label->Parent(), 1, 0.4f).Ease(Ease::OutBack);
  if (const auto plate = lower ? _lowerPlate : _upperPlate) plate->LightLamp(score);
}

}  // namespace qm
