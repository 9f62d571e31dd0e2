#pragma once

#include "engine/engine.h"

namespace qm {

// The button of a large card or a list's cell. It dips when pressed, where the standard button would grow
// into its neighbours, and leaves the sound to its handler. Like that one it is deaf while something
// animates.
class CellButton : public Button {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void ScaleTo(float scale);

  Tween _press;
};

}  // namespace qm
