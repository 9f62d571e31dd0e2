/*
 * Scrolls a clipped content child by one offset, which is 0 at the start and grows towards the end
 * on either axis. A drag sets the offset directly while LateUpdate measures its speed; after the
 * release LateUpdate glides on and springs back from beyond an end. The virtual list builds on
 * this by keeping row objects only for the visible indices and giving those that leave the view to
 * others that enter it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"

namespace qm {
namespace {

// Rates are per second.
constexpr float kGlideDecay = 2.2f;
constexpr float kOverscrollDecay = 30;
constexpr float kSpringRate = 14;
// In a frame of 1/60 second the old velocity keeps about 72% of its weight.
constexpr float kVelocitySmoothing = 20;
// Fractions of the view's length.
constexpr float kRestSpeed = 0.01f;
constexpr float kWheelStep = 0.18f;
// A limit that the content approaches but does not reach during a drag.
constexpr float kLongestOverscroll = 0.35f;

}  // namespace

ScrollView::ScrollView(Axis axis) : _axis(axis) {
  SetClipping(true);
  // Anchor and pivot both lie on the starting edge, so a change of length grows the content away
  // from it and leaves offset 0 at the start.
  _content = Child("Content", axis == Axis::Vertical
                                  ? Place{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}}
                                  : Place{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}});
}

void ScrollView::SetLength(float length) {
  Vec2 size = _content->Size();
  size[static_cast<int>(_axis)] = length;
  _content->SetSize(size);
}

float ScrollView::Offset() const {
  // Scrolling on moves vertical content up and horizontal content left, hence the minus for x.
  return _axis == Axis::Vertical ? _content->Position().y : -_content->Position().x;
}

float ScrollView::MaxOffset() const {
  // Content shorter than the view gives 0, so a bounded view cannot scroll it.
  return std::max((_content->Size() - Size())[static_cast<int>(_axis)], 0.0f);
}

void ScrollView::MoveTo(float offset) {
  const Vec2 position = _content->Position();
  _content->SetPosition(_axis == Axis::Vertical ? Vec2(position.x, offset) : Vec2(-offset, position.y));
}

void ScrollView::SetOffset(float offset) {
  MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
  StopMovement();
}

Vec2 ScrollView::Velocity() const {
  return _axis == Axis::Vertical ? Vec2(0, _velocity) : Vec2(-_velocity, 0);
}

float ScrollView::Along(Vec2 worldPoint) const {
  const Vec2 point = ToLocal(worldPoint);
  return _axis == Axis::Vertical ? point.y : -point.x;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // Further fingers are ignored until the first one ends its drag.
  if (_finger) return;
  _finger = event.finger;
  // Measured from where the finger was pressed, so movement made before the drag began is
  // included.
  _grabOffset = Offset() - Along(event.pressWorld);
  _lastOffset = Offset();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_finger != event.finger) return;
  const float wanted = _grabOffset + Along(event.world);
  if (!bounded) return MoveTo(wanted);
  // Beyond an end the content gives less and less.
  const float inside = std::clamp(wanted, 0.0f, MaxOffset());
  const float give = kLongestOverscroll * Size()[static_cast<int>(_axis)];
  // In a view 1000 long `give` is 350. Pulling 700 past an end moves the content 175, and small
  // pulls move it about half as far as the finger.
  MoveTo(inside + (give > 0 ? give * (wanted - inside) / (std::abs(wanted - inside) + 2 * give) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_finger != event.finger) return;
  _finger.reset();
  // An ordinary release keeps the velocity, which LateUpdate turns into a glide.
  if (event.cancelled) StopMovement();
}

void ScrollView::OnWheel(float notches) {
  // SetOffset clamps, so the wheel cannot overscroll, and it also ends a glide.
  if (bounded && !_finger) SetOffset(Offset() - notches * kWheelStep * Size()[static_cast<int>(_axis)]);
}

void ScrollView::OnDisable() {
  _finger.reset();
  StopMovement();
}

void ScrollView::LateUpdate() {
  // Real time, so scrolling goes on while the game's time scale is 0.
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  // The share left after a frame. Being exponential, it comes to the same after two frames of 0.01
  // seconds as after one of 0.02.
  const auto remaining = [seconds](float rate) { return std::exp(-rate * seconds); };
  if (_finger) {
    // The exchange stores this frame's offset for the next measurement and returns the previous
    // one.
    const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
    _velocity = Lerp(speed, _velocity, remaining(kVelocitySmoothing));
    return;
  }

  const float restSpeed = kRestSpeed * Size()[static_cast<int>(_axis)];
  // Only the glide ends here; the spring below still brings back content released beyond an end.
  if (!inertia || std::abs(_velocity) < restSpeed) StopMovement();
  float offset = Offset() + _velocity * seconds;
  const float inside = bounded ? std::clamp(offset, 0.0f, MaxOffset()) : offset;
  // Beyond an end the glide dies far faster. The exact comparison works because clamp returns a
  // value within the limits unchanged.
  _velocity *= remaining(offset == inside ? kGlideDecay : kOverscrollDecay);
  offset = Lerp(inside, offset, remaining(kSpringRate));
  // An exponential approach does not arrive by itself, so the last small distance is closed in one
  // step.
  MoveTo(std::abs(offset - inside) < restSpeed * seconds ? inside : offset);
}

void VirtualList::Reload(Source source) {
  _source = std::move(source);
  for (const Row& row : std::exchange(_rows, {})) {
    if (row.object) row.object->Destroy();
  }
  // The length must be set before the offset, whose limit depends on it. Ten rows of 100 with
  // padding 20 make 1040.
  SetLength(static_cast<float>(_source.count) * _source.rowHeight + 2 * _source.padding);
  SetOffset(0);
  OnLayout();
}

void VirtualList::Refresh() {
  // Goes through a copy, so a showRow that changes the list's rows does not upset the loop.
  for (const Row& row : std::vector(_rows)) {
    if (row.index >= 0) _source.showRow(*row.object, row.index);
  }
}

void VirtualList::JumpTo(int index, float viewFraction) {
  // A fraction of 0 puts the row at the top of the view and 1 at the bottom. With padding 20, rows
  // of 100 and a view of 500, row 10 at 0.5 gives 1020 - 200 = 820. Near the ends the clamp in
  // SetOffset wins.
  SetOffset(_source.padding + static_cast<float>(index) * _source.rowHeight -
            (Size().y - _source.rowHeight) * viewFraction);
  OnLayout();
}

void VirtualList::OnLayout() {
  const auto rowAt = [this](float offset) {
    return static_cast<int>(std::floor((offset - _source.padding) / _source.rowHeight));
  };
  // With padding 20 and rows of 100, offset 250 in a view of 500 shows rows 2 to 7. An empty
  // source makes `last` -1, so no row is built.
  const int first = std::max(rowAt(Offset()), 0);
  const int last = std::min(rowAt(Offset() + Size().y), _source.count - 1);
  for (Row& row : _rows) {
    // Index -1 marks a row as free. All are released before the next loop, so a row that just left
    // the view can be used again in this same pass.
    if (row.index < first || row.index > last) row.index = -1;
  }

  for (int index = first; index <= last; ++index) {
    if (std::ranges::find(_rows, index, &Row::index) != _rows.end()) continue;
    const Place place =
        Place::TopBand(_source.rowHeight, _source.padding + static_cast<float>(index) * _source.rowHeight);
    auto row = std::ranges::find(_rows, -1, &Row::index);
    if (row == _rows.end()) {
      row = _rows.insert(row, {Stage::Build(Content(), "Row", [&](Object& fresh) {
                           // Placed before buildRow, so the builder finds the row at its final
                           // size.
                           fresh.SetPlace(place);
                           _source.buildRow(fresh);
                         })});
    }
    row->index = index;
    row->object->SetPlace(place);
    row->object->SetActive(true);
    _source.showRow(*row->object, index);
  }

  // Tree order follows the list's, so rows that overlap do so the same way however it was scrolled.
  if (!std::ranges::is_sorted(_rows, {}, &Row::index)) {
    std::ranges::sort(_rows, {}, &Row::index);
    // Bringing each to the front in ascending order leaves the highest index last.
    for (const Row& row : _rows) row.object->BringToFront();
  }
  // Free rows are hidden only now, so one that is used again at once is not switched off and on.
  for (const Row& row : _rows) row.object->SetActive(row.index >= 0);
}

}  // namespace qm
