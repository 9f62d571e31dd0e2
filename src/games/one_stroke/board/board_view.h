#pragma once

#include "games/one_stroke/board/area_utils.h"

namespace qm::one_stroke {

// The well that a figure is drawn in, with its layers from the bottom up.
struct BoardView {
  static constexpr float kSide = 1032;

  static BoardView Build(SceneItem& parent, Vec2 position);

  // Destroys the figure's views.
  void Clear() const;

  OneStrokeAreaUtils area;
  Ref<Object> root;
  Ref<Object> nodeLinesPanel;
  Ref<Object> fingerPanel;
  Ref<Object> nodesPanel;
};

}  // namespace qm::one_stroke
