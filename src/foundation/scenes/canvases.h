#pragma once

#include "engine/scene/object.h"

namespace qm {

// The standard canvases of a scene, from back to front.
enum class CanvasKind { Page, TopUI, Popup, PopupAnimated, Popup2, Popup3, Popup4, FX, Toast };

// Finds the current scene's standard canvases by their tags, and makes one that the scene lacks.
class Canvases {
 public:
  // Orders in the interface's sorting layer. Those below kPage and between the named ones are free.
  static constexpr int kPage = 0;
  static constexpr int kTopUi = 100;
  static constexpr int kPopups = 300;
  static constexpr int kAbovePopups = 450;
  static constexpr int kFx = 500;
  static constexpr int kToast = 600;
  static constexpr int kIndicator = 700;

  static Object& Get(CanvasKind kind);
};

}  // namespace qm
