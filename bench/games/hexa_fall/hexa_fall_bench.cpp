/*
 * Measures loading the tallest tower and then the frames while six such towers are played by quick
 * random taps.
 */
#include "bench/support/budget.h"
#include "foundation/foundation.h"
#include "games/hexa_fall/hexa_fall_gameplay_manager.h"
#include "support/minigame_test.h"

namespace qm::hexa_fall {
namespace {

constexpr int kTallestLevel = 10;
constexpr int kTowers = 6;

QM_MEASURE(HexaFallPlay) {
  MinigamePlayer player;
  Driver& driver = player.app.Launch();
  const auto loadTower = [&] {
    // Set before the scene change, which is given the scene but not the level.
    DataGameSave::data.currentLevelHexaFall = kTallestLevel;
    Scenes::ChangeScene(SceneGamePlay::HexaFall, false);
    driver.Step(2);
  };
  bench::ReportStarts("Hexa fall: start of the tallest level", driver, loadTower);

  // Hasty taps keep the whole tower awake and the air full of chips.
  Random random(1);
  bench::ReportFrames("Hexa fall", driver, [&] {
    for (int tower = 0; tower < kTowers; ++tower) {
      loadTower();
      // Fetched anew for each tower, since loadTower changes the scene.
      const auto game = HexaFallGameplayManager::Instance();
      driver.WaitUntil([&] { return game->IsPlaying(); });
      // Bounds a tower that is neither won nor lost: 100 taps with 0.25 s after each is 25 seconds
      // of waiting.
      for (int taps = 0; taps < 100 && game->IsPlaying(); ++taps) {
        const float x = random.Range(-3.0f, 3.0f);
        // Aimed from where the camera is at this tap, so that the taps follow it.
        driver.Tap(Camera::Position() + Vec2(x, random.Range(-7.0f, -1.0f)));
        driver.Wait(0.25f);
      }
    }
  });
}

}  // namespace
}  // namespace qm::hexa_fall
