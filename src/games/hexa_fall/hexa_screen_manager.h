#pragma once

#include "foundation/feedback/sounds.h"
#include "services/ads/ad_manager.h"
#include "shell/screen/minigame_screen_manager.h"

namespace qm::hexa_fall {

// The game's screen. There is no menu: the scene opens on its tower.
class HexaScreenManager : public MinigameScreenManager {
 public:
  using MinigameScreenManager::MinigameScreenManager;

  void InitMenu() override {
    View().txtChapter->SetText("HexaFall");
    View().iconRemoveAds->SetActive(!Q4RAdManager::IsRemoveAds());
    Sounds::PlayMusicGameplayBg();
  }
};

}  // namespace qm::hexa_fall
