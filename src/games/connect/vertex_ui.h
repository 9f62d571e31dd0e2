#pragma once

#include <optional>

#include "engine/engine.h"
#include "games/connect/pair_style.h"
#include "games/connect/rules/graph.h"
#include "shell/effects/bounce.h"

namespace qm::connect {

class FlowGameController;

// One cell of the grid: its tile, the tint of the path through it and, on an end, the pair's dot. It passes
// its pointer events on to the controller.
class VertexUI : public Component, public PointerHandler {
 public:
  // `style` is given for an end.
  VertexUI(Ref<FlowGameController> controller, VertexId vertex, std::optional<PairStyle> style);

  VertexId vertex() const { return _vertex; }
  const std::optional<PairStyle>& style() const { return _style; }

  // Colours the dot and the cover; the first form also gives the dot its symbol. Unless forced, a cell that
  // is covered keeps its colour.
  void setColor(const PairStyle& style, bool force);
  void setColor(Color color, bool force);
  void showCover(bool shown) { _cover->SetActive(shown); }
  bool isCovered() const { return _cover->ActiveSelf(); }

  // Flickers through the pairs' colours, to point out a cell that is still empty.
  void shine();
  void stopShine() { _unfill->SetActive(false); }
  bool isShine() const { return _unfill->ActiveSelf(); }

  // Neither covered nor shining.
  void reset();

  // Moves the dot; empty unless the cell is an end.
  Ref<Bounce> bounce() const { return _bounce; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Routine Flicker();

  Ref<FlowGameController> _controller;
  VertexId _vertex;
  std::optional<PairStyle> _style;
  Ref<Image> _cover;
  Ref<Image> _unfill;
  Ref<Image> _colorPair;
  Ref<Image> _symbol;
  Ref<Bounce> _bounce;
};

}  // namespace qm::connect
