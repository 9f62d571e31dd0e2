#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace qm {

// An object's rectangle takes pointers when one of its components derives from PointerHandler or DragHandler,
// or is a Blocker. Pictures and text alone let pointers through. The topmost such object is hit; each kind
// of event goes to the nearest object, from that one upwards, that has a handler of the kind.

struct PointerEvent {
  int finger = 0;
  Vec2 screen{0};
  Vec2 world{0};
  // Screen pixels since the last event of this finger.
  Vec2 delta{0};
  // Where the finger came down.
  Vec2 pressScreen{0};
  Vec2 pressWorld{0};
  // The topmost object under the finger now.
  Ref<Object> over;
  // On an up or a drag's end that the player did not make by letting go: a list took the finger over to
  // scroll, the app lost the focus, or an ad came up.
  bool cancelled = false;
};

// The base of everything that makes its object's rectangle take pointers.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  // Narrows or widens the hit area; `point` is in the object's space and `rect` is its rectangle.
  virtual bool HitTest(Vec2 point, const Rect& rect) const { return rect.Contains(point); }
};

// On release the order is up, click, end of drag.
class PointerHandler : public virtual PointerTarget {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Goes to the object that was pressed, wherever the finger is.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Pressed and released on this object.
  virtual void OnClick(const PointerEvent& /*event*/) {}
  // A finger came down on it or slid onto it (before OnPointerDown); and left it or lifted.
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

// A drag begins once the finger has moved a few pixels.
class DragHandler : public virtual PointerTarget {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  // The mouse wheel; positive is away from the player.
  virtual void OnWheel(float /*notches*/) {}
};

// Stops pointers from reaching what is drawn below its object: a popup's dimmer or panel.
class Blocker : public Component, public PointerHandler {
 public:
  static constexpr bool kCopyable = true;
};

// Takes the keyboard while it has the focus; a press anywhere else takes the focus away.
class KeyboardHandler {
 public:
  virtual ~KeyboardHandler() = default;
  virtual void OnKey(std::string_view name) = 0;
  virtual void OnText(std::string_view text) = 0;
  // The input method's unfinished text; empty when there is none.
  virtual void OnComposition(std::string_view text) = 0;
  virtual void OnKeyboardFocus(bool focused) = 0;

  // `component` is a KeyboardHandler, or empty for no focus.
  static void SetFocus(const Ref<Component>& component);
  static Ref<Component> Focused();
};

}  // namespace qm
