#pragma once

#include "engine/render/image.h"

namespace qm {

// The open and close animations of popups. `background` is the dimmer and `panel` what scales and fades;
// durations are divided by `speed`. Q4RGameStatics::IsAnimating is set while one plays. They run in real
// time, so a paused game can show popups, and a new one on a panel replaces the one in progress.
class AnimationHelper {
 public:
  // The speeds that the app's popups use.
  static constexpr float kShowSpeed = 3;
  static constexpr float kCloseSpeed = 2;
  // The panel's full scale under `isFitMultiscreen`.
  static constexpr float multiply = 1;

  // From and to three quarters of the size.
  static void AnimatePopupShowScaleHalf(const Ref<Image>& background, const Ref<Object>& panel,
                                        float speed = kShowSpeed, Action completeCallback = {},
                                        bool isFitMultiscreen = true);
  static void AnimatePopupCloseScaleHalf(const Ref<Image>& background, const Ref<Object>& panel,
                                         float speed = kCloseSpeed, Action completeCallback = {},
                                         bool isFitMultiscreen = true);

  // From and to nothing, with the dimmer fading too.
  static void AnimatePopupShowScaleFull(const Ref<Image>& background, const Ref<Object>& panel, float speed,
                                        Action completeCallback = {});
  static void AnimatePopupCloseScaleFull(const Ref<Image>& background, const Ref<Object>& panel, float speed,
                                         Action completeCallback = {});

  static void AnimatePopupShowFade(const Ref<Object>& panel, float speed, Action completeCallback = {});
  static void AnimatePopupCloseFade(const Ref<Object>& panel, float speed, Action completeCallback = {});

  // Switches the image off and on every `distance` seconds, and leaves it on.
  static Routine BlinkUI(Ref<Image> image, float distance, float duration, Action callback);
  // Jumps between two scales for ever.
  static Routine ScaleInstantLoopPingPong(Ref<Object> go, float from, float to, float durationEachLoop);
};

}  // namespace qm
