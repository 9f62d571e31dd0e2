#pragma once

#include <string>

#include "engine/scene/object.h"

namespace qm {

// Makes a root object cover the screen, wherever the camera looks, and measures it in canvas units. It stands
// in the world, so everything under it has a world position too.
//
// By default the whole reference area of 1080×1920 always fits: a taller screen gives more height and a
// wider one more width. Disabling the component hides everything under it.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  // A new root on the "UI" layer, with the tag, and drawn at `order` in the interface's sorting layer.
  static Object& Create(std::string name, std::string tag = {}, int order = 0);

  Canvas();

  // Scales to the screen's width (0), its height (1) or a blend of the two instead.
  void SetMatch(float widthOrHeight);
  // Screen pixels to a canvas unit.
  float ScaleFactor() const;

  // Puts every canvas back in front of the camera; the camera calls it when it changes.
  static void FollowCamera();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();

  std::optional<float> _match;
};

// Keeps its object's rectangle on the screen's safe area. The parent must cover the screen.
class SafeArea : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace qm
