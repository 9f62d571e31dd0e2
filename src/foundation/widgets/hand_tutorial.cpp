/*
 * Moves the hand in two ways: a glide is a tween that the hand keeps and KillMove can stop, while
 * a path of points is a routine handed to the caller, which KillMove does not touch.
 */
#include "foundation/widgets/hand_tutorial.h"

#include "engine/time/time.h"

namespace qm {
namespace {

constexpr float kCloseEnough = 0.2f;

// Not a member, because the routine's owner may outlive the hand.
Routine Follow(Ref<Object> hand, size_t index, std::vector<Vec2> points, float speed) {
  while (hand && index < points.size()) {
    const Vec2 toPoint = points[index] - hand->WorldPosition();
    const float distance = glm::length(toPoint);
    // Capped at the distance, so a long frame cannot overshoot the point.
    const float step = std::min(speed * Time::Delta(), distance);
    hand->SetWorldPosition(hand->WorldPosition() + Normalized(toPoint) * step);
    if (distance - step <= kCloseEnough) ++index;
    co_await NextFrame();
  }
}

}  // namespace

void HandTutorial::OnMove(Vec2 destination, float duration) {
  KillMove();
  _onMove = TweenWorldPosition(*this, destination, duration);
}

void HandTutorial::OnMove(Vec2 from, Vec2 to, float duration) {
  SetActive(true);
  SetWorldPosition(from);
  OnMove(to, duration);
}

Routine HandTutorial::DoMove(int startIndex, std::vector<Vec2> array, float speed) {
  // A negative start index becomes a huge one here, so the routine ends without moving the hand.
  return Follow(Obj(), static_cast<size_t>(startIndex), std::move(array), speed);
}

}  // namespace qm
