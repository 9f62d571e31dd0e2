#include "foundation/scenes/fx_scene_switch.h"

#include "engine/input/pointer.h"
#include "foundation/scenes/canvases.h"
#include "foundation/scenes/views.h"

namespace qm {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kCartoonSeconds = 0.25f;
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
    const Vec2 centre = side * ((kIrisSize + kWingSize) / 2 - 10);
    iris.Child("Wing", Place::Center(centre, Vec2(kWingSize))).Add<Image>(Color::Black());
  }
  Object& black = root.Child("Black", Place::Fill());
  black.Add<Image>(Color::Black());
  root.Add<FxSceneSwitch>(iris, black);
}

}  // namespace

Ref<FxSceneSwitch> FxSceneSwitch::CheckInstance(SwitchType type) {
  if (!_instance && type != SwitchType::None) {
    const std::string view = type == SwitchType::Fade
                                 ? DefaultView("Prefabs/Fx/Fx Scene Switch", BuildFade)
                                 : DefaultView("Prefabs/Fx/Fx Scene Switch Cartoon", BuildCartoon);
    _instance = Stage::Instantiate(view, Canvases::Get(CanvasKind::FX)).Get<FxSceneSwitch>();
  }
  if (_instance) _instance->BringToFront();
  return _instance;
}

FxSceneSwitch& FxSceneSwitch::Begin(SwitchType type) {
  FxSceneSwitch& overlay = *CheckInstance(type);
  overlay._img->StopTweens();
  overlay.SetGroupBlocksPointers(true);
  return overlay;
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
  Begin(SwitchType::Fade).FadeImage(0, 1).OnComplete(std::move(callbackDone));
}

void FxSceneSwitch::ShowFadeOut() {
  FxSceneSwitch& overlay = Begin(SwitchType::Fade);
  overlay.FadeImage(1, 0)
      .Delay(kHoldSeconds)
      .OnStart([&overlay] { overlay.SetGroupBlocksPointers(false); })
      .OnComplete([&overlay] { overlay.Destroy(); });
}

void FxSceneSwitch::ShowCartoonIn(Action callbackDone) {
  FxSceneSwitch& overlay = Begin(SwitchType::Cartoon);
  overlay.ScaleOpening(kOpenScale, kClosedScale).OnComplete([&overlay, callbackDone] {
    if (overlay._black) overlay._black->SetActive(true);
    if (callbackDone) callbackDone();
  });
}

void FxSceneSwitch::ShowCartoonOut(Action callbackDone) {
  FxSceneSwitch& overlay = Begin(SwitchType::Cartoon);
  overlay.ScaleOpening(kClosedScale, kOpenScale).OnComplete([&overlay, callbackDone] {
    overlay.Destroy();
    if (callbackDone) callbackDone();
  });
}

}  // namespace qm
