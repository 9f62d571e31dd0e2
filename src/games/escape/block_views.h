#pragma once

#include "engine/engine.h"
#include "games/escape/rules/block.h"

namespace qm::escape {

class UmGameController;

// Views are laid out at this many units a cell, with their pivot in the middle of their first cell, and
// scaled to the board.
inline constexpr float kViewCell = 100;

// Shows one block and passes its drags to the controller.
class UmBlockUI : public Component, public PointerHandler, public DragHandler {
 public:
  UmBlockUI(UmGameController& controller, const Block& block, bool target);

  // The outline that marks where a hinted block must go.
  static void BuildGhost(Object& ghost, const Block& block);

  // From the view's middle a little way towards the ghost, in the view's space.
  std::pair<Vec2, Vec2> getArrowLocalPath(const Object& ghost) const;
  // Slides the last bit of the way after a drag; Settle ends that at once.
  void GlideTo(Vec2 position, float seconds) { _glide = TweenPosition(*this, position, seconds); }
  void Settle() const { _glide.Complete(); }
  // Greys a block that may not be moved just now. The target keeps its colour.
  void Dim(bool dimmed);
  // How much of it shows, from the left.
  void SetFill(float amount);

  void OnClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  const int blockId;
  const bool isTarget;

 private:
  Ref<UmGameController> _umGameController;
  Ref<Image> _imgBg;
  Ref<Image> _imgGlow;
  Tween _glide;
};

// The hint's arrow, which drifts off and fades, over and over.
class UmArrowTip : public Component {
 public:
  UmArrowTip();

  void OnMove(Vec2 from, Vec2 to, float duration);
  void KillTween();

 protected:
  void OnDisable() override { KillTween(); }

 private:
  Ref<Image> _imgArrow;
  Tween _onMove;
  Tween _onFade;
};

}  // namespace qm::escape
