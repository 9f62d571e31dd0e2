/*
 * Turns pointer input into clicks, slider values and dropdown choices. User input and calling code
 * both go through SetValue, which limits the value, updates what is shown and raises Changed only
 * for a real change. A dropdown builds its list anew for each click and destroys it on closing.
 */
#include "engine/ui/controls.h"

#include "engine/scene/camera.h"

namespace qm {
namespace {

// The result indexes a vector: 0 for x, 1 for y.
int AxisOf(FillMode direction) {
  return direction == FillMode::BottomToTop || direction == FillMode::TopToBottom;
}

// Turns a fraction of the way in the direction into one along the axis, and back.
float Oriented(float fraction, FillMode direction) {
  return direction == FillMode::RightToLeft || direction == FillMode::TopToBottom ? 1 - fraction : fraction;
}

}  // namespace

void Button::OnClick(const PointerEvent& /*event*/) {
  if (interactable) Clicked();
}

float Slider::Normalized() const {
  // An empty or reversed range gives 0 instead of a division by zero or a negative span.
  return _parts.max > _parts.min ? (_value - _parts.min) / (_parts.max - _parts.min) : 0;
}

void Slider::SetValue(float value, bool notify) {
  // Rounding comes before the limits, so with a maximum of 2.5 the value 2.6 rounds to 3 and ends
  // at 2.5. std::clamp needs its lower limit not to exceed the upper, hence the inner max; a
  // reversed range yields its minimum.
  value = std::clamp(_parts.wholeNumbers ? std::round(value) : value, _parts.min,
                     std::max(_parts.min, _parts.max));
  if (std::exchange(_value, value) == value) return;
  OnLayout();
  if (notify) Changed(value);
}

void Slider::SetRange(float min, float max) {
  _parts.min = min;
  _parts.max = max;
  SetValue(_value, false);
}

void Slider::OnPointerDown(const PointerEvent& event) { OnDrag(event); }

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = LocalRect();
  // An empty track would mean dividing by a zero size below.
  if (!interactable || track.Empty()) return;
  // The fraction is measured from the lower left. A press a quarter of the way up a top-to-bottom
  // slider gives 0.25, turned into 0.75, so a range of 0 to 10 yields 7.5.
  const float fraction = ((ToLocal(event.world) - track.min) / track.Size())[AxisOf(_parts.direction)];
  SetValue(Lerp(_parts.min, _parts.max, Oriented(fraction, _parts.direction)));
}

void Slider::OnLayout() {
  if (_parts.fill) {
    _parts.fill->fillMode = _parts.direction;
    _parts.fill->fillAmount = Normalized();
  }
  if (_parts.handle) {
    const int axis = AxisOf(_parts.direction);
    Vec2 position = _parts.handle->Position();
    // Measured from the centre: at 0.75 on a track 200 long the handle sits at 50.
    position[axis] = (Oriented(Normalized(), _parts.direction) - 0.5f) * Size()[axis];
    _parts.handle->SetPosition(position);
  }
}

Dropdown::Dropdown(const Ref<Text>& label, std::vector<std::string> options, Picture rowPicture,
                   Color rowColor)
    : _label(label), _options(std::move(options)), _rowPicture(std::move(rowPicture)), _rowColor(rowColor) {
  SetValue(0, false);
}

void Dropdown::SetValue(int index, bool notify) {
  if (_options.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
  _label->SetText(_options[index]);
  // The exchange must stay first in the condition, or a silent call would not store the index.
  if (std::exchange(_value, index) != index && notify) Changed(index);
}

void Dropdown::OnClick(const PointerEvent& /*event*/) {
  // Above whatever stands near it, and below the next canvas that means to be on top.
  constexpr int kListSortingLift = 1;
  // Clicking again replaces an open list instead of adding a second one.
  Close();
  Object& list = Child("List", Place::Fill());
  _list = list;
  list.SetSortingOrder(GetSorting().order + kListSortingLift);
  // Catches clicks beside the rows and closes the list. It is centred on the dropdown, so it needs
  // twice the view's size to reach the far edge from a dropdown at the near one; dividing by the
  // world scale gives local units.
  list.Child("Outside", Place::Center({0, 0}, 2.0f * Camera::View().Size() / WorldScale()))
      .Add<Button>()
      .Clicked.Subscribe(*this, &Dropdown::Close);

  for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
    // Rows 80 high lie at -80, -160 and so on, the first directly below the control.
    Object& row = list.Child(_options[i], Place::Center({0, -Size().y * static_cast<float>(i + 1)}, Size()));
    row.Add<Image>(_rowPicture, i == _value ? _rowColor.Darker(0.15f) : _rowColor);
    row.Add<Text>(_options[i], _label->Style());
    // `i` is copied, because the loop is long over when the click comes.
    row.Add<Button>().Clicked.Subscribe(*this, [this, i] {
      Close();
      SetValue(i);
    });
  }
}

void Dropdown::Close() {
  if (_list) _list->Destroy();
}

}  // namespace qm
