#pragma once

#include "engine/engine.h"
#include "games/tic_tac_toe/widgets/juicy_button.h"

namespace qm::Noughtix {

// Makes a carousel of a horizontal scroll view: it sits on the view's content, pulls the selected item to the
// middle and shrinks the others. A drag selects the nearest item; a fling or a side button, the neighbour.
class ScrollRectGravity : public Component, public PointerHandler, public DragHandler {
 public:
  ScrollRectGravity(ScrollView& scroller, JuicyButton& leftButton, JuicyButton& rightButton);

  // Takes the content's children as the items and centres the first.
  void Init();
  // `dir` is the way the items move: 1 selects the one on the left.
  void SelectNext(int dir);
  void ClosestPosition();
  void LeftButtonClick() { SelectNext(1); }
  void RightButtonClick() { SelectNext(-1); }

  void OnPointerDown(const PointerEvent& /*event*/) override { _dragging = true; }
  void OnPointerUp(const PointerEvent& /*event*/) override { _dragging = false; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override { SelectNext(notches > 0 ? 1 : -1); }

  // The share of the remaining way that the snap covers in a second.
  float Speed = 12;
  float MinSize = 0.8f;
  // Canvas units a second.
  float SpeedThreshold = 1500;
  int CurrentlySelectedIndex = 0;

 protected:
  void OnStart() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Resized();
  void Select(int index);
  void UpdateButtons();
  float FromCentre(const Object& item) const;

  Ref<ScrollView> _scroller;
  Ref<HorizontalLayout> _content;
  Ref<JuicyButton> _leftButton;
  Ref<JuicyButton> _rightButton;
  std::vector<Ref<Object>> _children;
  bool _dragging = false;
};

}  // namespace qm::Noughtix
