#pragma once

#include "foundation/foundation.h"
#include "games/hexa_fall/hexa_fall_gameplay_manager.h"
#include "games/hexa_fall/hexan_piece.h"
#include "players.h"
#include "support/minigame_test.h"

namespace qm::hexa_fall {

class HexaFallTest : public MinigameTest {
 protected:
  // Opens the game on the tower that `seed` gives for a level, which counts from 1.
  void LoadTower(int level, uint64_t seed = 1) {
    if (!app.Running()) OpenGame(SceneGamePlay::HexaFall);
    DismissInterruptions();
    DataGameSave::data.currentLevelHexaFall = level - 1;
    Random::Shared() = Random(seed);
    Scenes::ChangeScene(SceneGamePlay::HexaFall, false);
    app->Step();
  }

  static HexaFallGameplayManager& Game() { return *HexaFallGameplayManager::Instance(); }
  static Body& Ball() { return *Stage::FindFirst<HexanBall>()->Get<Body>(); }
};

}  // namespace qm::hexa_fall
