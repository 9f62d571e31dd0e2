#pragma once

#include <functional>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/stage.h"

namespace qm {

enum class Axis { Horizontal = 0, Vertical = 1 };

// A window onto a larger child, moved by dragging and by the wheel, with inertia and springy ends. It runs
// in real time and clips to its object's rectangle.
class ScrollView : public Component, public DragHandler {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical);

  // The child named "Content", which holds what scrolls. It is as wide as the view and hangs from its top
  // (or as tall, and starts at its left); give it its length by SetLength or by a layout with `fitContent`.
  Object& Content() const { return *_content; }
  void SetLength(float length);

  // How far it is scrolled from the top or the left.
  float Offset() const;
  float MaxOffset() const;
  // Clamped to the ends; stops any movement.
  void SetOffset(float offset);
  // Of the content, in units a second.
  Vec2 Velocity() const;
  void StopMovement() { _velocity = 0; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  bool inertia = true;
  // When false the content may be dragged, or placed, beyond its ends and stays there.
  bool bounded = true;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  float Along(Vec2 worldPoint) const;
  void MoveTo(float offset);

  Axis _axis;
  Ref<Object> _content;
  std::optional<int> _finger;
  float _grabOffset = 0;
  float _lastOffset = 0;
  // Of the offset.
  float _velocity = 0;
};

// A vertical list that only builds the rows in view, and dresses them anew as they scroll in.
class VirtualList : public ScrollView {
 public:
  struct Source {
    int count = 0;
    float rowHeight = 100;
    // Fills a fresh row, which is as wide as the list.
    ViewBuilder buildRow;
    // Makes a row, fresh or used, show the item at that index.
    std::function<void(Object& row, int index)> showRow;
    // Empty space before the first row and after the last.
    float padding = 0;
  };

  // Starts over at the top with these items.
  void Reload(Source source);
  // Dresses the rows in view again, where they are.
  void Refresh();
  // Scrolls so that the row stands at a fraction of the view: 0 the top, 0.5 the middle, 1 the bottom.
  void JumpTo(int index, float viewFraction = 0);

 protected:
  void OnLayout() override;

 private:
  struct Row {
    Ref<Object> object;
    int index = -1;
  };

  Source _source;
  std::vector<Row> _rows;
};

}  // namespace qm
