#pragma once

#include <any>
#include <vector>

#include "engine/render/image.h"
#include "foundation/scenes/canvases.h"
#include "platform/per_run.h"

namespace qm {

// The base of every popup. It owns the popup stack, shows and hides a popup's root, pops its listed children
// in one after another and runs the shine. A subclass adds its animations (AnimationHelper): it calls Appear
// here first, and Disappear here once its close animation has finished.
class Q4RPopups : public Component {
 public:
  // Oldest first. A popup that appears twice is on it twice.
  static inline std::vector<Ref<Q4RPopups>> Stacks;
  // Makes the next Appear or Disappear leave the stack alone.
  static inline bool StackIgnore = false;

  static Object& CanvasPage() { return Canvases::Get(CanvasKind::Page); }
  static Object& CanvasPopup() { return Canvases::Get(CanvasKind::Popup); }
  static Object& CanvasPopupAnimated() { return Canvases::Get(CanvasKind::PopupAnimated); }
  static Object& CanvasTopUI() { return Canvases::Get(CanvasKind::TopUI); }
  static Object& CanvasPopup2() { return Canvases::Get(CanvasKind::Popup2); }
  // Where the app's popups go.
  static Object& CanvasPopup3() { return Canvases::Get(CanvasKind::Popup3); }
  static Object& CanvasPopup4() { return Canvases::Get(CanvasKind::Popup4); }
  static Object& CanvasToast() { return Canvases::Get(CanvasKind::Toast); }
  static Object& CanvasFX() { return Canvases::Get(CanvasKind::FX); }

  virtual void NextStep(const std::any& /*value*/) {}
  virtual void Appear();
  // Also makes the popup below appear again.
  virtual void Disappear();
  // Hides it at once and empties the whole stack.
  virtual void Disable();

  // Wired by the view's builder (see theme::PopupFrame). The root is the popup's own object at first.
  Ref<Object> Root{Obj()};
  Ref<Image> Background;
  Ref<Object> Panel;
  std::vector<Ref<Object>> ListObject;
  // Optional: the image that the shine sweeps over.
  Ref<Image> panelShiny;

 protected:
  // Overrides call these two.
  void OnCreate() override;
  void OnDestroy() override;

  // Starts the shine, if there is one; for the end of the show animation.
  void StartShiny();

 private:
  void SetShown(bool shown);
  Routine StartPopupLight();

  // Whether a popup has lived through the end of a scene load.
  static inline bool _isSetStacks = false;
  static inline const PerRun kReset{Stacks, StackIgnore, _isSetStacks};

  Task _shine;
};

}  // namespace qm
