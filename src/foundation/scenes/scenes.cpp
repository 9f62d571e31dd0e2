/*
 * Sends every scene change through Change, which clears the popups and restores the time scale at
 * once, then loads directly or as the completion of a covering transition. The public calls differ
 * in the kind of name they take and the transition they pick.
 */
#include "foundation/scenes/scenes.h"

#include "engine/scene/stage.h"
#include "engine/time/time.h"
#include "foundation/core/game_statics.h"
#include "foundation/popups/popups.h"
#include "foundation/scenes/fx_scene_switch.h"

namespace qm {
namespace {

using Transition = void (*)(Action callbackDone);

void Change(std::string_view name, Transition transition, Action onComplete) {
  Q4RPopups::Stacks.clear();
  Time::SetScale(1);
  const auto load = [name = std::string(name), onComplete = std::move(onComplete)] {
    Q4RGameStatics::IsAnimating = false;
    Stage::Load(name);
    if (onComplete) onComplete();
  };
  if (!transition) return load();
  // Stays true until the transition completes and calls load, which lowers it just before asking
  // for the scene.
  Q4RGameStatics::IsAnimating = true;
  transition(load);
}

}  // namespace

void Scenes::ChangeScene(SceneName name, bool hasEffect, Action onComplete) {
  Change(NameOf(name), hasEffect ? FxSceneSwitch::ShowFadeIn : nullptr, std::move(onComplete));
}

void Scenes::ChangeScene(SceneGamePlay name, bool hasEffect, Action onComplete) {
  CurrentGameplayScene = name;
  Change(NameOf(name), hasEffect ? FxSceneSwitch::ShowFadeIn : nullptr, std::move(onComplete));
}

void Scenes::ChangeSceneForced(SceneName name, bool hasEffect) {
  Change(NameOf(name), hasEffect ? FxSceneSwitch::ShowCartoonIn : nullptr, {});
}

}  // namespace qm
