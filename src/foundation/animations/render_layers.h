#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/render/polyline.h"

namespace qm {

// Draws the image on its object at a fixed order within its sorting layer. Does nothing without an image.
class ImageRenderQueueSetter : public Component {
 public:
  explicit ImageRenderQueueSetter(int rendererQueueValue) : _rendererQueueValue(rendererQueueValue) {}

  static void setRendererQueue(SceneItem& gameObject, int rendererQueueValue) {
    if (gameObject.Get<Image>()) gameObject.SetSortingOrder(rendererQueueValue);
  }

 protected:
  void OnStart() override { setRendererQueue(*this, _rendererQueueValue); }

 private:
  int _rendererQueueValue;
};

// Draws the line on its object in a named sorting layer.
class LineRendererLayer : public Component {
 public:
  explicit LineRendererLayer(std::string layer = "Default", int order = 0)
      : _layer(std::move(layer)), _order(order) {}

 protected:
  void OnStart() override {
    if (Get<Polyline>()) SetSorting({Sorting::Layer(_layer), _order});
  }

 private:
  std::string _layer;
  int _order;
};

}  // namespace qm
