/*
 * Sizes root canvases in canvas units and scales them to fill the camera's view. Changes of match
 * and of camera both end in Follow, while enabling and disabling only switch the object's hidden
 * flag.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/stage.h"

namespace qm {

Object& Canvas::Create(std::string name, std::string tag, int order) {
  Object& root = Stage::Root(std::move(name));
  root.SetTag(std::move(tag));
  root.SetLayer(Layers::kUi);
  root.SetSorting({Sorting::kUi, order});
  root.Add<Canvas>();
  return root;
}

Canvas::Canvas() { Follow(); }

void Canvas::SetMatch(float widthOrHeight) {
  _match = Clamp01(widthOrHeight);
  Follow();
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  // A 1080×2400 screen has ratios 1 and 1.25; the smaller gives factor 1 and a canvas of 1080×2400
  // units. With a match of 0.5, ratios 1 and 1.21 blend to 1.1.
  return _match ? std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match) : std::min(ratio.x, ratio.y);
}

void Canvas::FollowCamera() {
  for (const auto& root : SceneTree::Current().Roots()) {
    if (!root->_onScreen) continue;
    if (const auto canvas = root->Get<Canvas>()) canvas->Follow();
  }
}

// A canvas under another object is only a switch that hides what is below it.
void Canvas::Follow() {
  if (Parent()) return;
  Obj()._onScreen = true;
  const Vec2 size = Screen::Size() / ScaleFactor();
  SetPlace(Place::Center(Camera::Position(), size));
  // The view is 2 * Camera::Size() high in world units, so a camera size of 5 and a canvas 2000
  // units high give a scale of 0.005.
  SetScale(2 * Camera::Size() / size.y);
}

void Canvas::OnEnable() { Obj()._hidden = false; }
void Canvas::OnDisable() { Obj()._hidden = true; }
void Canvas::OnCreate() { Obj()._hidden = !Enabled(); }

void SafeArea::OnCreate() {
  const Rect safe = Screen::SafeArea();
  SetPlace({.anchorMin = safe.min / Screen::Size(), .anchorMax = safe.max / Screen::Size()});
}

}  // namespace qm
