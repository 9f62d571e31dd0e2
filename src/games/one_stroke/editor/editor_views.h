#pragma once

#include "games/one_stroke/board/node_view.h"
#include "games/one_stroke/board/pair_view.h"
#include "games/one_stroke/rules/level_draft.h"

namespace qm::one_stroke {

// One of the editor's 81 numbered points.
class OnstrokeGeneratorNodeController : public NodeView {
 public:
  OnstrokeGeneratorNodeController(const OneStrokeAreaUtils& area, int nodeIndex);

  void Show(const LevelDraft& draft);

  void OnPointerDown(const PointerEvent& /*event*/) override { Pressed(nodeIndex()); }

  Event<int> Pressed;

 private:
  Ref<Text> _index;
};

// A pair in the editor: the lines drawn so far, or a grey guide for a one-way pair that has none yet.
class OneStrokeGeneratorLines : public PairView {
 public:
  OneStrokeGeneratorLines(const OneStrokeAreaUtils& area, const NodePair& pair);

  void Show(const NodePair& pair);
};

}  // namespace qm::one_stroke
