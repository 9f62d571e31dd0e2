#pragma once

#include <optional>

#include "engine/engine.h"
#include "games/tic_tac_toe/rules/line.h"

namespace qm::Noughtix {

class TTTGameMode;

// The board's one touch surface, on the object with its grid layout. It previews the mark under the finger
// and plays it where the finger lifts.
class GridButton : public Component, public PointerHandler, public DragHandler {
 public:
  void Init(TTTGameMode& gameMode, int width);
  void ResetLastPos() { _last.reset(); }

  // `x` is the column and `y` the row.
  void PlaceMark(int x, int y);
  void ShowVisual(int x, int y);
  void HideVisual();

  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnBeginDrag(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  // The end of a drag comes with a pointer-up, so this alone plays the move.
  void OnPointerUp(const PointerEvent& event) override;

 private:
  std::optional<Spot> SpotAt(Vec2 worldPoint) const;
  void Follow(const PointerEvent& event);

  Ref<TTTGameMode> _gameMode;
  int _gridWidth = 3;
  std::optional<Spot> _last;
};

}  // namespace qm::Noughtix
