#pragma once

#include "games/one_stroke/board/area_utils.h"

namespace qm::one_stroke {

// The layers in which a figure is drawn, from the bottom up.
struct BoardView {
  static BoardView Build(Object& well);

  // Destroys the figure's views.
  void Clear() const;

  OneStrokeAreaUtils area;
  Ref<Object> root;
  Ref<Object> nodeLinesPanel;
  Ref<Object> fingerPanel;
  Ref<Object> nodesPanel;
};

}  // namespace qm::one_stroke
