/*
 * Drives the black overlay's fade and round-opening transitions over one shared instance. Each
 * Show call wraps its tween in a start function for Run, which finds or builds the overlay and
 * either starts the tween or queues it behind a completion that is still due. Transitions that
 * carry a completion end in Finish, which calls it and then releases the queue; the fade-out just
 * destroys the overlay.
 */
#include "foundation/scenes/fx_scene_switch.h"

#include "engine/input/pointer.h"
#include "foundation/scenes/canvases.h"
#include "foundation/scenes/views.h"

namespace qm {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kCartoonSeconds = 0.25f;
// On a picture 1100 units wide, these scales span 3300 units when open and 484 when closed, so
// closing leaves a hole that the plain black cover has to hide.
constexpr float kOpenScale = 3;
constexpr float kClosedScale = 0.44f;

void BuildFade(Object& root) {
  root.SetPlace(Place::Fill());
  root.Add<Blocker>();
  root.Add<FxSceneSwitch>(root.Add<Image>(Color::Black(0)));
}

void BuildCartoon(Object& root) {
  constexpr float kIrisSize = 1100;
  constexpr float kWingSize = 8000;
  root.SetPlace(Place::Fill());
  root.Add<Blocker>();
  auto& iris = root.Child("Iris", Place::Center({0, 0}, Vec2(kIrisSize))).Add<Image>("Art/Common/iris.svg");
  // Plain rectangles carry the black on to the edges of the screen, however small the opening gets.
  for (Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    // The centre lies 4540 units out, so a wing's inner edge is at 540 and overlaps the picture's
    // edge at 550 by 10 units, leaving no seam. As children of the iris, the wings scale with it.
    const Vec2 centre = side * ((kIrisSize + kWingSize) / 2 - 10);
    iris.Child("Wing", Place::Center(centre, Vec2(kWingSize))).Add<Image>(Color::Black());
  }
  Object& black = root.Child("Black", Place::Fill());
  black.Add<Image>(Color::Black());
  root.Add<FxSceneSwitch>(iris, black);
}

}  // namespace

Ref<FxSceneSwitch> FxSceneSwitch::CheckInstance(SwitchType type) {
  // With None and no live overlay the result is an empty reference, so Run, which dereferences it,
  // needs a real type.
  if (!_instance && type != SwitchType::None) {
    const std::string view = type == SwitchType::Fade
                                 ? DefaultView("Prefabs/Fx/Fx Scene Switch", BuildFade)
                                 : DefaultView("Prefabs/Fx/Fx Scene Switch Cartoon", BuildCartoon);
    _instance = Stage::Instantiate(view, Canvases::Get(CanvasKind::FX)).Get<FxSceneSwitch>();
  }
  if (_instance) _instance->BringToFront();
  return _instance;
}

void FxSceneSwitch::Run(SwitchType type, bool hasCompletion, Start start) {
  FxSceneSwitch& overlay = *CheckInstance(type);
  if (overlay._completionDue) {
    // Released entries go through Run again: if the first of two has a completion, the second
    // queues once more and the order holds.
    overlay._waiting.push_back(
        [type, hasCompletion, start = std::move(start)] { Run(type, hasCompletion, start); });
    return;
  }
  overlay._img->StopTweens();
  overlay.SetGroupBlocksPointers(true);
  overlay._completionDue = hasCompletion;
  start(overlay);
}

void FxSceneSwitch::Finish(const Action& callbackDone) {
  // The flag falls and the queue is emptied before the callback, so a transition that the callback
  // starts is not queued behind the one just ended, and entries that queue again do not alter the
  // list being walked.
  _completionDue = false;
  const std::vector<Action> waiting = std::exchange(_waiting, {});
  if (callbackDone) callbackDone();
  for (const Action& next : waiting) next();
}

Tween FxSceneSwitch::FadeImage(float from, float to) {
  _img->SetColor(Color::Black(from));
  return TweenFade(_img, to, kFadeSeconds).Unscaled();
}

Tween FxSceneSwitch::ScaleOpening(float from, float to) {
  if (_black) _black->SetActive(false);
  _img->SetScale(from);
  return TweenScale(_img, to, kCartoonSeconds).Unscaled();
}

void FxSceneSwitch::ShowFadeIn(Action callbackDone) {
  // Tested before the lambda's capture moves the callback away.
  const bool hasCompletion = static_cast<bool>(callbackDone);
  Run(SwitchType::Fade, hasCompletion, [callbackDone = std::move(callbackDone)](FxSceneSwitch& overlay) {
    overlay.FadeImage(0, 1).OnComplete([&overlay, callbackDone] { overlay.Finish(callbackDone); });
  });
}

void FxSceneSwitch::ShowFadeOut() {
  Run(SwitchType::Fade, false, [](FxSceneSwitch& overlay) {
    overlay.FadeImage(1, 0)
        .Delay(kHoldSeconds)
        .OnStart([&overlay] { overlay.SetGroupBlocksPointers(false); })
        .OnComplete([&overlay] { overlay.Destroy(); });
  });
}

void FxSceneSwitch::ShowCartoonIn(Action callbackDone) {
  const bool hasCompletion = static_cast<bool>(callbackDone);
  Run(SwitchType::Cartoon, hasCompletion, [callbackDone = std::move(callbackDone)](FxSceneSwitch& overlay) {
    overlay.ScaleOpening(kOpenScale, kClosedScale).OnComplete([&overlay, callbackDone] {
      if (overlay._black) overlay._black->SetActive(true);
      overlay.Finish(callbackDone);
    });
  });
}

void FxSceneSwitch::ShowCartoonOut(Action callbackDone) {
  const bool hasCompletion = static_cast<bool>(callbackDone);
  Run(SwitchType::Cartoon, hasCompletion, [callbackDone = std::move(callbackDone)](FxSceneSwitch& overlay) {
    overlay.ScaleOpening(kClosedScale, kOpenScale).OnComplete([&overlay, callbackDone] {
      overlay.Destroy();
      overlay.Finish(callbackDone);
    });
  });
}

}  // namespace qm
