#pragma once

#include "engine/core/event.h"
#include "foundation/core/scene_names.h"
#include "platform/per_run.h"

namespace qm {

// Every move between the app's scenes: it empties the popup stack, restores normal game speed and loads the
// scene, at once or, with `hasEffect`, behind a short fade. `onComplete` runs once the load is asked for.
class Scenes {
 public:
  // The minigame asked for last.
  static inline SceneGamePlay CurrentGameplayScene = SceneGamePlay::TicTacToe;

  static void ChangeScene(SceneName name, bool hasEffect = false, Action onComplete = {});
  static void ChangeScene(SceneGamePlay name, bool hasEffect = false, Action onComplete = {});
  // With the cartoon transition in place of the fade.
  static void ChangeSceneForced(SceneName name, bool hasEffect);

 private:
  static inline const PerRun kReset{CurrentGameplayScene};
};

}  // namespace qm
