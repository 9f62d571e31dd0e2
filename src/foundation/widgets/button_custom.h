#pragma once

#include "engine/input/pointer.h"
#include "engine/render/image.h"
#include "engine/render/text.h"

namespace qm {

// The app's standard button. It grows while pressed, and clicks, with a haptic tick and the tap sound, when
// released without having been left and while nothing animates. It can breathe to draw attention.
class ButtonCustom : public Component, public PointerHandler {
 public:
  // A rectangle smaller than `minHitSize` takes pointers as if it were that large.
  explicit ButtonCustom(float minHitSize = 0) : _minHitSize(minHitSize) {}

  // Whether it breathes.
  bool Anim() const { return _isAnim; }
  void SetAnimOn(bool on);
  // Starts the breathing over after that delay, if it is wanted.
  void SetAnim(float timedelay);
  // A flag would pass for a delay: SetAnimOn is the switch.
  void SetAnim(bool) = delete;

  // False greys every picture of the button; it still clicks.
  bool CanClickUIEffect() const { return _canClickUIEffect; }
  void SetCanClickUIEffect(bool available);

  // The first text on the button. Throws when it has none.
  Text& Label() const { return *GetInChildren<Text>(); }

  bool HitTest(Vec2 point, const Rect& rect) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Event<> onClick;
  bool canClick = true;
  // For a button on a layer of its own, which the animations of the scene below do not concern.
  bool clicksWhileAnimating = false;

 protected:
  void OnCreate() override { _scaleDefault = Scale(); }
  void OnEnable() override;
  void OnDisable() override { _tween.Stop(); }

 private:
  Tween ScaleTo(float factor, float seconds);
  void Rest();

  float _minHitSize;
  bool _isAnim = false;
  bool _canClickUIEffect = true;
  // The pointer went down on the button and has not left it.
  bool _isMoveEnter = false;
  Tween _tween;
  // Known once the component is created; a builder may set the properties before that.
  std::optional<Vec2> _scaleDefault;
};

// Keeps a button's title hidden, and the button deaf, for a moment each time it is enabled.
class ButtonDelayShow : public Component {
 public:
  // The text and the image are optional.
  ButtonDelayShow(Ref<ButtonCustom> btn, Ref<Text> txtTitle, Ref<Image> imgTitle = {})
      : _btn(btn), _txtTitle(txtTitle), _imgTitle(imgTitle) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool canClick, float textAlpha, float imageAlpha);

  Ref<ButtonCustom> _btn;
  Ref<Text> _txtTitle;
  Ref<Image> _imgTitle;
  Tween _tweener;
};

}  // namespace qm
