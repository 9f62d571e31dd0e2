/*
 * Keeps one item of a carousel selected and eases the view toward it frame by frame. Input merely
 * changes the selected index: drags are passed on to the scroll view, and a release, a side button
 * or the wheel then picks an item. LateUpdate scales the items by their distance from the middle
 * and, unless a drag is on, moves the offset toward the selected one. Init must run again when the
 * content's children change, since the index refers to the list it took.
 */
#include "games/tic_tac_toe/widgets/scroll_rect_gravity.h"

namespace qm::Noughtix {
namespace {

constexpr float kSnapped = 0.01f;
constexpr float kFullSizeZone = 0.1f;  // around the middle, in heights of the carousel

}  // namespace

ScrollRectGravity::ScrollRectGravity(ScrollView& scroller, JuicyButton& leftButton, JuicyButton& rightButton)
    : _scroller(scroller),
      _content(Get<HorizontalLayout>()),
      _leftButton(leftButton),
      _rightButton(rightButton) {}

void ScrollRectGravity::OnEnable() {
  _leftButton->AddListener(*this, [this] { LeftButtonClick(); });
  _rightButton->AddListener(*this, [this] { RightButtonClick(); });
}

void ScrollRectGravity::OnDisable() {
  // Left set, this would keep LateUpdate from snapping after the next enable.
  _dragging = false;
  if (_leftButton) _leftButton->RemoveListener(*this);
  if (_rightButton) _rightButton->RemoveListener(*this);
}

void ScrollRectGravity::Init() {
  _children = Children();
  Resized();
  _scroller->SetOffset(0);
  Select(0);
}

// Leaves room for the first and the last item to stand in the middle.
void ScrollRectGravity::Resized() {
  if (_children.empty()) return;
  const float margin = (_scroller->Size().x - _children.front()->Size().x) / 2;
  _content->style.Update([margin](LayoutStyle& style) { style.padding = {.left = margin, .right = margin}; });
  _content->Apply();
}

float ScrollRectGravity::FromCentre(const Object& item) const {
  return _scroller->ToLocal(item.WorldPosition()).x - _scroller->LocalRect().Center().x;
}

void ScrollRectGravity::Select(int index) {
  CurrentlySelectedIndex = index;
  UpdateButtons();
}

void ScrollRectGravity::UpdateButtons() {
  _leftButton->SetActive(CurrentlySelectedIndex > 0);
  // The signed size matters for an empty list: 0 < -1 hides the button, where an unsigned size
  // would wrap.
  _rightButton->SetActive(CurrentlySelectedIndex < std::ssize(_children) - 1);
}

void ScrollRectGravity::SelectNext(int dir) {
  const int index = CurrentlySelectedIndex - dir;
  if (index >= 0 && index < std::ssize(_children)) {
    Select(index);
  } else {
    // Past either end there is no neighbour, so the view settles on the nearest item.
    ClosestPosition();
  }
}

void ScrollRectGravity::ClosestPosition() {
  const auto closest = std::ranges::min_element(
      _children, {}, [this](const Ref<Object>& item) { return std::abs(FromCentre(*item)); });
  Select(static_cast<int>(closest - _children.begin()));
}

void ScrollRectGravity::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  _scroller->OnBeginDrag(event);
}

void ScrollRectGravity::OnDrag(const PointerEvent& event) {
  _dragging = true;
  _scroller->OnDrag(event);
}

void ScrollRectGravity::OnEndDrag(const PointerEvent& event) {
  _dragging = false;
  _scroller->OnEndDrag(event);
  const float velocity = _scroller->Velocity().x;
  if (std::abs(velocity) >= SpeedThreshold) {
    SelectNext(velocity > 0 ? 1 : -1);
  } else {
    ClosestPosition();
  }
}

void ScrollRectGravity::LateUpdate() {
  if (_children.empty()) return;
  for (const auto& item : _children) {
    // With a height of 400 and MinSize 0.8, an item 40 away keeps its full size, one 240 away gets
    // 0.9, and from 440 on it stays at 0.8.
    item->SetScale(Lerp(1.0f, MinSize, Clamp01(std::abs(FromCentre(*item)) / Size().y - kFullSizeZone)));
  }
  if (_dragging) return;
  const float distance = FromCentre(*_children[CurrentlySelectedIndex]);
  // The cap at 1 keeps a long frame from overshooting the item.
  const float step = std::abs(distance) < kSnapped ? 0 : distance * std::min(1.0f, Time::Delta() * Speed);
  _scroller->SetOffset(_scroller->Offset() + step);
}

}  // namespace qm::Noughtix
