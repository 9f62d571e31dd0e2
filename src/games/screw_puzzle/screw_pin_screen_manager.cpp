/*
 * Runs the screw puzzle's top bar: the level title, the hint and screw-destroying buttons with
 * their labels, and the field for jumping to a level. InitMenu goes straight on to InitTopUI,
 * which writes the common price into both labels before a tutorial level replaces it, so that
 * order has to stay.
 */
#include "games/screw_puzzle/screw_pin_screen_manager.h"

#include <fmt/format.h>

#include "games/screw_puzzle/progress.h"
#include "games/screw_puzzle/rules/level_data.h"
#include "shell/shell.h"

namespace qm {

using ScrewPuzzle::CurrentLevel;
using ScrewPuzzle::kLevelCount;

void ScrewPinScreenManager::InitMenu() {
  InitTopUI(Q4RGameStatics::CurrentChapter);
  ShowTestWidgets();
}

void ScrewPinScreenManager::InitTopUI(int chapter) {
  MinigameScreenManager::InitTopUI(chapter);
  ShowLevel();
  BtnPowerUpDestroyScrewPin()->SetCanClickUIEffect(true);
  OnCheckPowerUpPrice();

  const bool teaching = ScrewPuzzle::IsTutorialLevel();
  BtnHint()->SetActive(!teaching || CurrentLevel() == ScrewPuzzle::kHintTutorial);
  BtnPowerUpDestroyScrewPin()->SetActive(!teaching || CurrentLevel() == ScrewPuzzle::kDestroyTutorial);
  if (teaching) {
    View().txtHintCount->SetText("FREE");
    View().txtPowerUpDestroyScrewPinPrice->SetText("FREE");
  }
}

void ScrewPinScreenManager::OnHackLevelEditEvent() {
  // An empty optional compares as less than a number, so text that yields no level is left alone,
  // while 121 is reset to 0.
  if (TypedLevel() > kLevelCount) View().hackLevelRoot->SetText("0");
}

void ScrewPinScreenManager::OnLoadHackLevel() {
  const std::optional<int> level = TypedLevel();
  if (!level || *level < 1 || *level > kLevelCount) return;
  // Has to be set before ShowLevel, which reads the number back for the title.
  CurrentLevel() = *level;
  Scenes::ChangeScene(SceneGamePlay::ScrewPuzzle, false);
  ShowLevel();
}

void ScrewPinScreenManager::OnCheckPowerUpPrice() {
  const std::string label = PriceLabel(HINT_COST());
  View().txtHintCount->SetText(label);
  View().txtPowerUpDestroyScrewPinPrice->SetText(label);
}

void ScrewPinScreenManager::OnDestroyScrewPinPowerUpUse(int cost) {
  ChargeAndReprice(cost, *BtnPowerUpDestroyScrewPin(), *View().txtPowerUpDestroyScrewPinPrice);
}

void ScrewPinScreenManager::ShowLevel() {
  View().txtChapter->SetText(fmt::format("ScrewPin - {}", CurrentLevel()));
}

}  // namespace qm
