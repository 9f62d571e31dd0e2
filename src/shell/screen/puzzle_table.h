#pragma once

#include "foundation/widgets/hand_tutorial.h"
#include "shell/screen/minigame_view.h"

namespace qm {

// Where a chapter puzzle is played: a square well, a line under it that says what to do, and the tutorial's
// hand, hidden at first. It grows a little on wide screens.
struct PuzzleTable {
  static constexpr float kWellSide = 1024;
  static constexpr float kHandHeight = 200;

  static PuzzleTable Build(const MinigameView& view, float wellSide = kWellSide);

  Ref<Object> well;
  Ref<Object> caption;  // Empty, for SetCaption or a widget of the game's own.
  Ref<HandTutorial> hand;
};

// Gives `caption` that text, with `icon` before it if there is one.
void SetCaption(Object& caption, std::string text, const Picture& icon = {});

}  // namespace qm
