#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.h"
#include "platform/per_run.h"

namespace qm {

enum class SwitchType { None = 0, Fade = 1, Cartoon = 2 };

// The black overlay between scenes, on the FX canvas. It takes all pointers while it hides the screen, and
// runs in real time, so a game that pauses itself cannot leave the screen black.
//
// A transition asked for while another runs takes over from it, unless the running one still has a
// completion to call (a scene change waits on it): then the new one follows when that one is done.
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
  using Start = std::function<void(FxSceneSwitch&)>;

  // Calls `start` on the overlay, at once or after the transition whose completion is due.
  static void Run(SwitchType type, bool hasCompletion, Start start);
  // Ends the transition under way: runs its completion, if any, then starts those that waited for it.
  void Finish(const Action& callbackDone);
  Tween FadeImage(float from, float to);
  Tween ScaleOpening(float from, float to);

  static inline Ref<FxSceneSwitch> _instance;
  static inline const PerRun kReset{_instance};

  Ref<Image> _img;
  Ref<Object> _black;
  bool _completionDue = false;
  std::vector<Action> _waiting;
};

}  // namespace qm
