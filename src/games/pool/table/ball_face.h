#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"

namespace qm::pool {

// Draws a ball, one unit across, as a sphere whose stripe and number turn as it rolls. 1 to 8 are solid, 9 to
// 15 striped, and the cue ball has a red dot.
class BallFace : public Component {
 public:
  static constexpr bool kCopyable = true;
  static constexpr bool kDrawsWatchedState = true;

  explicit BallFace(int number);

  // Turns the sphere as rolling that far would.
  void Roll(Vec2 distance);
  // Turns it that fraction of the way to showing its number upright.
  void Settle(float fraction);

  static Color ColorOf(int number);

 protected:
  void Draw(Painter& painter) override;

 private:
  void TurnTo(const glm::quat& turn);
  void DrawCap(Painter& painter, glm::vec3 pole, float radius, Color color) const;

  int _number;
  // At rest the number is on the z axis, facing the player, and the stripe's white caps on the y axis.
  glm::quat _turn{1, 0, 0, 0};
  Picture _disc = Picture::Disc();
  Ref<Text> _label;
};

}  // namespace qm::pool
