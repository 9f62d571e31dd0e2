#pragma once

#include "shell/screen/minigame_screen_manager.h"

namespace qm {

// The screw puzzle's screen: no menu, but a top bar for the current level and two power-ups that share one
// rising price.
class ScrewPinScreenManager : public MinigameScreenManager {
 public:
  using MinigameScreenManager::MinigameScreenManager;

  void InitMenu() override;
  void InitTopUI(int chapter) override;
  void OnHackLevelEditEvent() override;
  void OnLoadHackLevel() override;
  void OnCheckPowerUpPrice() override;
  void OnDestroyScrewPinPowerUpUse(int cost) override;

 private:
  void ShowLevel();
};

}  // namespace qm
