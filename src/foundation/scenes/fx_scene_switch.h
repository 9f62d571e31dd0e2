#pragma once

#include "engine/render/image.h"
#include "platform/per_run.h"

namespace qm {

enum class SwitchType { None = 0, Fade = 1, Cartoon = 2 };

// The black overlay between scenes, on the FX canvas. It takes all pointers while it hides the screen, and
// runs in real time, so a game that pauses itself cannot leave the screen black.
class FxSceneSwitch : public Component {
 public:
  // `black` is the cartoon transition's plain cover; the fade has none.
  explicit FxSceneSwitch(Ref<Image> img, Ref<Object> black = {}) : _img(img), _black(black) {}

  static void ShowFadeIn(Action callbackDone);
  // Shows black for half a second, then fades it away.
  static void ShowFadeOut();
  // A round opening that closes on the screen, and opens again.
  static void ShowCartoonIn(Action callbackDone);
  static void ShowCartoonOut(Action callbackDone = {});

  // Makes sure that there is an overlay, in front of its siblings. A live one is reused, whatever its kind.
  static Ref<FxSceneSwitch> CheckInstance(SwitchType type);

 private:
  // The overlay, with whatever transition it was in called off.
  static FxSceneSwitch& Begin(SwitchType type);
  Tween FadeImage(float from, float to);
  Tween ScaleOpening(float from, float to);

  static inline Ref<FxSceneSwitch> _instance;
  static inline const PerRun kReset{_instance};

  Ref<Image> _img;
  Ref<Object> _black;
};

}  // namespace qm
