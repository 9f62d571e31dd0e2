#include "games/air_hockey/table/table.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "games/air_hockey/table/goal.h"
#include "games/air_hockey/view/table_view.h"

namespace qm::AirHockey {
namespace {

constexpr PhysicsMaterial kCushion{.friction = 0, .bounciness = 1, .bounceThreshold = 0};
// End walls and goals reach this far back, so that no puck is fast enough to pass them in a step.
constexpr float kDepth = 3;
constexpr float kEndWallScaleY = 0.2f;
// The puck is in the goal once it has crossed the goal line by this much.
constexpr float kGoalInset = 2 * kPuckRadius;
constexpr int kCornerFacets = 6;

Object& Wall(Object& parent, std::string name, Vec2 position, std::vector<Vec2> outline) {
  Object& wall = parent.Child(std::move(name), Place::Center(position));
  wall.SetTag(kWallTag);
  wall.SetLayer(kWallTag);
  wall.Add<PolygonCollider>(std::move(outline)).SetMaterial(kCushion);
  return wall;
}

std::vector<Vec2> OutlineOf(const Rect& box) { return {box.min, box.At({1, 0}), box.max, box.At({0, 1})}; }

// A piece of that length at scale 1, whose face is on the end line of `side`.
Object& EndWall(Object& parent, std::string name, float x, float side, float length, float scale) {
  const float depth = kDepth / kEndWallScaleY;
  const Rect box = Rect::Around({0, side * depth / 2}, {length, depth});
  Object& wall = Wall(parent, std::move(name), {x, side * kHalfLength}, OutlineOf(box));
  wall.SetScale({scale, kEndWallScaleY});
  return wall;
}

// Fills the angle between two walls up to an arc, and closes the gap behind it.
void Corner(Object& parent, const TableLayout& layout, Vec2 quadrant) {
  const Vec2 angle(layout.halfWidth, kHalfLength);
  const Vec2 pivot = angle - kCornerRadius;
  std::vector<Vec2> outline{{pivot.x, angle.y + kDepth}, angle + kDepth, {angle.x + kDepth, pivot.y}};
  for (int i = 0; i <= kCornerFacets; ++i) {
    outline.push_back(pivot + DirectionOf(90.0f * static_cast<float>(i) / kCornerFacets) * kCornerRadius);
  }
  const Vec2 position(layout.cornerX, kHalfLength);
  for (Vec2& point : outline) point = (point - position) * quadrant;
  Wall(parent, "Corner", position * quadrant, std::move(outline));
}

void End(Object& table, const TableLayout& layout, PlayerInfo defender) {
  const float side = SideOf(defender);
  Object& end = table.Child(side > 0 ? "Top" : "Bottom");
  EndWall(end, "Left", -layout.endWallX, side, kEndWallUnit, layout.endWallScale);
  EndWall(end, "Right", layout.endWallX, side, kEndWallUnit, layout.endWallScale);

  Object& goal = table.Child("Goal", Place::Center({0, side * (kHalfLength + kGoalInset)}));
  goal.SetTag(kGoalTag);
  goal.Add<BoxCollider>(Vec2(2 * layout.halfWidth, kDepth), Vec2(0, side * kDepth / 2)).SetTrigger();
  goal.Add<Goal>(defender);
}

}  // namespace

Object& BuildTable(Object& table, const TableLayout& layout) {
  // A mallet has limits of its own, and would only rattle against a wall.
  Physics::SetLayersCollide(Layers::Id(kPlayerTag), Layers::Id(kWallTag), false);

  const auto sideWall = OutlineOf(Rect::Around({0, 0}, {kSideWallThickness, 2 * (kHalfLength + kDepth)}));
  Wall(table, "Left", {-layout.sideWallX, 0}, sideWall);
  Wall(table, "Right", {layout.sideWallX, 0}, sideWall);
  End(table, layout, PlayerInfo::PlayerOne);
  End(table, layout, PlayerInfo::PlayerTwo);
  Object& corners = table.Child("Corners");
  for (const Vec2 quadrant : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)})
    Corner(corners, layout, quadrant);

  const float mouth = 2 * layout.HalfMouth();
  Object& powerWall = EndWall(table, "Power Wall", 0, SideOf(PlayerInfo::PlayerOne),
                              mouth / layout.powerWallScale, layout.powerWallScale);
  Object& bar = powerWall.Child("Bar");
  bar.SetScale(1.0f / powerWall.Scale());
  DressPowerWall(bar, mouth);
  powerWall.SetActive(false);
  return powerWall;
}

}  // namespace qm::AirHockey
