/*
 * Builds the table as a tree of objects from the measures in the table plan, so that pictures and
 * colliders agree. The bed comes first, then for each cushion its collider, picture and sights,
 * and last the pockets with their triggers. The pockets' order of creation gives them their
 * indices, and their common parent is handed back to the caller.
 */
#include "games/pool/table/table_view.h"

#include <fmt/format.h>

#include "games/pool/rules/table_plan.h"
#include "games/pool/table/names.h"
#include "games/pool/table/pocket.h"

namespace qm::pool {
namespace {

constexpr Color kCloth = Color::Rgb(0x0f8f7a);
constexpr Color kLamp = Color::Rgb(0x4be8c0, 0.5f);
constexpr Color kChalk = Color::White(0.2f);
// The table's pictures are drawn at 40 of their units to one of the world's.
constexpr float kArtUnit = 1.0f / 40;
// The frame's lip, which shows below it.
constexpr float kLip = 12 * kArtUnit;
// A cushion's collider goes on behind it, too thick for any ball to be pushed through.
constexpr float kCushionBacking = 2;

void AddBed(Object& table) {
  // 15.7 by 28.2 units. The picture is 0.3 taller and its centre 0.15 lower, so its top edge stays
  // at 14.1 and only the bottom moves, to -14.4.
  const Vec2 outer = kBed.Grown(kRailWidth).Size();
  table.Child("Frame", Place::Center({0, -kLip / 2}, outer + Vec2(0, kLip)))
      .Add<Image>(Picture("Art/Pool/frame.svg").Sliced({110, 110, 110, 122}, kArtUnit));

  // Reaches under the cushions as far as their backs.
  Object& cloth = table.Child("Cloth", Place::Center({0, 0}, kBed.Grown(kCushionDepth).Size()));
  cloth.Add<Image>(kCloth);
  cloth.Child("Lamp", Place::Fill()).Add<Image>(Picture::Glow(), kLamp);
  cloth.Child("Head String")
      .Add<Polyline>(0.06f, kChalk, std::vector<Vec2>{{kBed.min.x, kHeadSpot.y}, {kBed.max.x, kHeadSpot.y}});
  for (const Vec2 spot : {kHeadSpot, kFootSpot}) {
    cloth.Child("Spot", Place::Center(spot, Vec2(0.28f))).Add<Image>(Picture::Disc(), kChalk);
  }
}

// Three sights between each two pockets, on the wood.
void AddSights(Object& table, const CushionPlan& plan) {
  const Vec2 along = Normalized(plan.to - plan.from);
  // An end cushion is centred at x = 0, where the second term vanishes. A side cushion covers half
  // of the long side, so the term moves its middle to y = 6.25 or -6.25. The absolute value makes
  // the result independent of which way the cushion runs.
  const Vec2 middle =
      plan.outward * kBed.max + glm::abs(along) * glm::sign(plan.from + plan.to) * Vec2(0, kBed.max.y / 2);
  for (const float place : {-1.0f, 0.0f, 1.0f}) {
    // A quarter of the bed's width is 3.125, which puts the sights of an upper side cushion at y =
    // 3.125, 6.25 and 9.375. Outwards they sit 1.05 from the nose, midway between the cushion's
    // back and the table's edge.
    const Vec2 at =
        middle + along * place * kBed.Width() / 4.0f + plan.outward * (kCushionDepth + kRailWidth) / 2.0f;
    table.Child("Sight", Place::Center(at, Vec2(0.36f))).Add<Image>("Art/Pool/sight.svg");
  }
}

// Lies along the x axis with its nose on it and its shadow below.
Picture CushionPicture(float length, float jawFrom, float jawTo) {
  const float width = length / kArtUnit;
  const float depth = kCushionDepth / kArtUnit;
  // The top edge is the cushion's back, at full length, and the nose is the shorter edge at half
  // height. An end cushion, 10.8 long with jaws of 0.7, becomes 432 by 40, its nose running from x
  // = 28 to 404 at y = 20.
  return Picture::FromSvg(fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{4:.0f}"><defs>)svg"
      R"svg(<linearGradient id="c" x1="0%" y1="0%" x2="0%" y2="100%"><stop stop-color="#0b7a69"/>)svg"
      R"svg(<stop offset=".3" stop-color="#1cb899"/><stop offset=".8" stop-color="#3bdcb8"/>)svg"
      R"svg(<stop offset="1" stop-color="#17a589"/></linearGradient>)svg"
      R"svg(<linearGradient id="s" x1="0%" y1="0%" x2="0%" y2="100%"><stop stop-color="#032b2c" stop-opacity=".9"/>)svg"
      R"svg(<stop offset="1" stop-color="#032b2c" stop-opacity="0"/></linearGradient></defs>)svg"
      R"svg(<path d="M0 0H{0:.0f}L{3:.0f} {4:.0f}H{2:.0f}Z" fill="url(#s)"/>)svg"
      R"svg(<path d="M0 0H{0:.0f}L{3:.0f} {1:.0f}H{2:.0f}Z" fill="url(#c)"/></svg>)svg",
      width, depth, jawFrom / kArtUnit, width - jawTo / kArtUnit, 2 * depth));
}

void AddCushion(Object& table, CushionPlan plan) {
  const Vec2 backing = plan.outward * kCushionBacking;
  Object& border = table.Child("Border");
  // PEBall knows a cushion by this tag when it takes off speed and picks the sound.
  border.SetTag(kBorder);
  border.SetLayer(kBorder);
  border.Add<PEBoarder>();
  border
      .Add<PolygonCollider>(std::vector{plan.from, plan.to, plan.backTo, plan.backTo + backing,
                                        plan.backFrom + backing, plan.backFrom})
      .SetMaterial({.friction = 0, .bounceThreshold = 0});

  // The picture's back faces up, so `outward` must lie to the left of the direction from `from` to
  // `to`. The bottom cushion runs left to right and is swapped, which turns its picture by 180
  // degrees. The collider above has already been made from the unswapped points.
  if (Cross(plan.to - plan.from, plan.outward) < 0) {
    std::swap(plan.from, plan.to);
    std::swap(plan.backFrom, plan.backTo);
  }
  const Vec2 along = Normalized(plan.to - plan.from);
  const float length = glm::distance(plan.backFrom, plan.backTo);
  // On the line of the nose, since the picture's lower half is the shadow on the cloth.
  const Vec2 middle = (plan.backFrom + plan.backTo) / 2.0f - plan.outward * kCushionDepth;
  Object& cushion = border.Child("Cushion", Place::Center(middle, {length, 2 * kCushionDepth}));
  cushion.SetRotation(AngleOf(along));
  cushion.Add<Image>(CushionPicture(length, glm::dot(plan.from - plan.backFrom, along),
                                    glm::dot(plan.backTo - plan.to, along)));
}

void AddPocket(Object& pockets, const PocketPlan& plan) {
  constexpr float kRimScale = 1.25f;
  // Counted before the child is added, so the first pocket gets 0. PEPocket relies on the sides
  // being 4 and 5.
  const int index = pockets.ChildCount();
  Object& pocket = pockets.Child("Pocket", Place::Center(plan.center));
  pocket.Child("Hole", Place::Center({0, 0}, Vec2(2 * plan.radius))).Add<Image>("Art/Pool/hole.svg");
  Object& rim = pocket.Child("Line", Place::Center({0, 0}, Vec2(2 * plan.radius * kRimScale)));
  rim.SetRotation(AngleOf(plan.outward) - 90);
  const bool corner = plan.outward.y != 0;
  Image& line = rim.Add<Image>(corner ? "Art/Pool/rim_corner.svg" : "Art/Pool/rim_side.svg");
  // The offset is 0.5 outwards at a corner and 0.72 at a side. As a trigger it lets balls in
  // instead of bouncing them.
  pocket.Add<CircleCollider>(kCatchRadius, plan.catchCenter - plan.center).SetTrigger();
  pocket.Add<PEPocket>(index, line);
}

}  // namespace

Object& BuildTable() {
  Object& table = Stage::Root("Table");
  AddBed(table);
  for (const CushionPlan& plan : Cushions()) {
    AddCushion(table, plan);
    AddSights(table, plan);
  }
  Object& pockets = table.Child("Pockets");
  for (const PocketPlan& plan : Pockets()) AddPocket(pockets, plan);
  return pockets;
}

}  // namespace qm::pool
