#pragma once

#include "engine/scene/object.h"
#include "engine/scene/watched.h"

namespace qm {

struct LayoutStyle {
  float spacing = 0;
  Insets padding;
  // Where the children sit in the rectangle; (0, 1) is its upper left.
  Vec2 align{0.5f};
  // Sizes the object to its children and padding: a row's width, a column's or a grid's height.
  bool fitContent = false;

  bool operator==(const LayoutStyle&) const = default;
};

// Places its object's active children whenever something has changed. They keep their own scale and
// rotation.
class LayoutGroup : public Component {
 public:
  static constexpr bool kCopyable = true;
  static constexpr bool kLaysOutWatchedState = true;

  // Places them now, for code that needs the positions before the frame ends.
  virtual void Apply() = 0;

  Watched<LayoutStyle> style;

 protected:
  explicit LayoutGroup(const LayoutStyle& style) : style(style) {}
  void OnLayout() override { Apply(); }
};

// Left to right, each child at its own size.
class HorizontalLayout : public LayoutGroup {
 public:
  explicit HorizontalLayout(const LayoutStyle& style = {}) : LayoutGroup(style) {}
  void Apply() override;
};

// Top to bottom, each child at its own size.
class VerticalLayout : public LayoutGroup {
 public:
  explicit VerticalLayout(const LayoutStyle& style = {}) : LayoutGroup(style) {}
  void Apply() override;
};

// Row by row from the top, each child at the cell's size.
class GridLayout : public LayoutGroup {
 public:
  // With 0 columns, as many as fit the width.
  GridLayout(Vec2 cellSize, int columns, const LayoutStyle& style = {})
      : LayoutGroup(style), cellSize(cellSize), columns(columns) {}
  void Apply() override;

  Watched<Vec2> cellSize;
  Watched<int> columns;
};

// Scales its object, which keeps its designed size, to the largest that fits its parent's rectangle.
class ScaleToFit : public Component {
 public:
  static constexpr bool kLaysOutWatchedState = true;

  explicit ScaleToFit(float maxScale = 1) : _maxScale(maxScale) {}

 protected:
  void OnCreate() override { OnLayout(); }
  void OnLayout() override;

 private:
  float _maxScale;
};

}  // namespace qm
