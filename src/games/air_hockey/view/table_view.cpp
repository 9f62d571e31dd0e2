/*
 * Builds a static table from plates, lines and neon rails, then animates lights on top of it. The
 * constructor lays the shared parts and calls BuildHalf for each player, which mirrors one upper
 * right rail into that player's two quarters. Lights that recur, the rail flashes and floods, are
 * built dark and kept in the halves, and Flash brings them up. Ripples, sparks, confetti and
 * cheers are created under the effects object for each event and remove themselves when done.
 */
#include "games/air_hockey/view/table_view.h"

#include "foundation/theme/pictures.h"
#include "games/air_hockey/view/neon_tube.h"
#include "games/air_hockey/view/pieces.h"

namespace qm::AirHockey {
namespace {

// Table units to a unit of the theme's sliced pictures.
constexpr float kUnit = 0.01f;
constexpr float kFrameWidth = 0.3f;
constexpr float kFrameLip = 0.12f;
constexpr float kTubeWidth = NeonTube::kWidth;
constexpr float kRailGlow = 0.7f;
constexpr float kMarkingWidth = 0.045f;
constexpr float kCentreCircle = 0.95f;
constexpr float kHoleSpacing = 0.46f;
constexpr float kHoleSize = 0.05f;
constexpr float kScoreY = 2.15f;
constexpr float kScoreAlpha = 0.2f;

constexpr Color kFrame = Color::Rgb(0x2f2680);
constexpr Color kSurface = Color::Rgb(0x15112f);
constexpr Color kMarking = Color::Rgb(0x6a5bd8);

// Splits the sweep into facets of about 7.5 degrees, in either direction. A quarter turn gives 12
// facets and 13 points; a full circle gives 49, the last on top of the first to close it. The
// sweep must be at least one facet, because the facet count is a divisor.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
  constexpr float kFacetDegrees = 7.5f;
  const int facets = static_cast<int>(std::abs(toDegrees - fromDegrees) / kFacetDegrees);
  std::vector<Vec2> points;
  for (int i = 0; i <= facets; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(facets);
    points.push_back(centre + DirectionOf(Lerp(fromDegrees, toDegrees, share)) * radius);
  }
  return points;
}

// The upper right rail: from the centre line round the corner to a goal post, just outside the puck's reach.
std::vector<Vec2> RailOf(const TableLayout& layout) {
  const Vec2 corner = Vec2(layout.halfWidth, kHalfLength);
  // The tube's centre line lies half its width outside the surface, which puts its inner edge
  // exactly on the wall line.
  const Vec2 middle = corner + kTubeWidth / 2;
  std::vector<Vec2> points = Arc(corner - kCornerRadius, kCornerRadius + kTubeWidth / 2, 0, 90);
  // Starting at 0.16 rather than 0 leaves a gap of 0.32 between the upper rail and its mirrored
  // lower one.
  points.insert(points.begin(), {middle.x, 0.16f});
  points.emplace_back(layout.HalfMouth() + kTubeWidth / 2, middle.y);
  return points;
}

Polyline& Line(SceneItem& parent, std::vector<Vec2> points, float width, Color color) {
  return parent.Child("Line").Add<Polyline>(width, color, std::move(points));
}

// The theme's picture measures in its own units, so the radius is converted: 0.08 table units
// become 8.
Image& Plate(SceneItem& parent, std::string name, const Rect& rect, float radius, Color fill, Color edge) {
  return parent.Child(std::move(name), Place::Center(rect.Center(), rect.Size()))
      .Add<Image>(theme::FramePicture(fill, edge, std::round(radius / kUnit), 4, kUnit));
}

// The grid of holes that the air comes through.
class AirHoles : public Component {
 public:
  static constexpr bool kDrawsWatchedState = true;

 protected:
  void Draw(Painter& painter) override {
    // Keeps the outermost hole centres at least 0.8 of a spacing from the edge, as the conversion
    // to integers rounds down. An extent of 2.5 gives 5.43 - 0.8, so 4 holes each way from the
    // centre.
    const Vec2i last(painter.Area().max / kHoleSpacing - 0.8f);
    for (int row = -last.y; row <= last.y; ++row) {
      for (int column = -last.x; column <= last.x; ++column) {
        const Rect hole = Rect::Around(Vec2(column, row) * kHoleSpacing, Vec2(kHoleSize));
        painter.DrawPicture(_hole, hole, {.color = theme::kMist.WithAlpha(0.13f)});
      }
    }
  }

 private:
  Picture _hole = Picture::Disc();
};

}  // namespace

TableView::TableView(const TableLayout& layout) : _layout(layout) {
  const Rect surface = Rect::Around({0, 0}, Vec2(layout.halfWidth, kHalfLength) * 2.0f);
  const Rect frame = surface.Grown(kFrameWidth);
  SetSize(frame.Size());
  const float radius = kCornerRadius + kFrameWidth;
  const Color lip = kFrame.Darker(0.45f);
  // The same shape as the frame but reaching 0.12 further down, so only a dark strip shows below
  // and gives the table thickness.
  Plate(*this, "Lip", {frame.min - Vec2(0, kFrameLip), frame.max}, radius, lip, lip);
  Plate(*this, "Frame", frame, radius, kFrame, theme::kChrome.Lighter(0.1f));
  // Reaches to the middle of the rails, so no frame colour shows between the surface and the
  // tubes.
  Plate(*this, "Surface", surface.Grown(kTubeWidth / 2), kCornerRadius + kTubeWidth / 2, kSurface, kSurface)
      .Add<AirHoles>();

  // The halves of the centre line start at the circle, which keeps its inside clear.
  for (const float side : {-1.0f, 1.0f}) {
    Line(*this, {{side * kCentreCircle, 0}, {side * (layout.halfWidth - 0.1f), 0}}, kMarkingWidth, kMarking);
  }
  Line(*this, Arc({0, 0}, kCentreCircle, 0, 360), kMarkingWidth, kMarking);
  AddGlow(*this, {0, 0}, Vec2(3.4f * kCentreCircle), theme::kViolet.WithAlpha(0.16f));
  Line(*this, {{0, 0}}, 0.2f, kMarking);
  // One tube serves all four quarters and their flashes, so the costly halo is computed a single
  // time here.
  const NeonTube rail(RailOf(layout));
  BuildHalf(PlayerInfo::PlayerOne, rail);
  BuildHalf(PlayerInfo::PlayerTwo, rail);

  _effects = Child("Effects");
  // A piece's body sits one order above its parent, so two above the table clears it for pieces
  // that share the table's order.
  _effects->SetSortingOrder(GetSorting().order + 2);
}

// Places everything by the player's side, -1 for the lower half and 1 for the upper, so one set of
// sums serves both ends. Fills in the Half that the Show methods use, so it has to run before any
// of them.
void TableView::BuildHalf(PlayerInfo player, const NeonTube& rail) {
  const float side = SideOf(player);
  const Color color = ColorOf(player);
  const float mouth = _layout.HalfMouth();
  Half& half = HalfOf(player);
  Object& root = Child(side < 0 ? "Lower Half" : "Upper Half");

  const Vec2 middle(0, side * kHalfLength * 0.56f);
  const Vec2 extent(2.3f * _layout.halfWidth, 1.15f * kHalfLength);
  AddGlow(root, middle, extent, color.WithAlpha(0.15f));
  half.flood = AddGlow(root, middle, extent, color.WithAlpha(0.7f));
  // Flash drives the group alpha, while the colour keeps its own 0.7, so the flood peaks at 0.7
  // and not at full strength.
  half.flood->SetGroupAlpha(0);
  half.score = root.Child("Goals", Place::Center({0, side * kScoreY}))
                   .Add<Text>("", TextStyle{.size = 1.7f, .color = color.WithAlpha(kScoreAlpha)});

  const Vec2 goal(0, side * kHalfLength);
  // The slot is 0.24 deep and shifted outwards by half of that. It therefore starts at the goal
  // line and ends 0.06 short of the frame's outer edge.
  const float slotDepth = kFrameWidth - 0.06f;
  const Rect slot = Rect::Around(goal + Vec2(0, side * slotDepth / 2), {2 * mouth, slotDepth});
  Plate(root, "Slot", slot, 0.08f, Color::Rgb(0x06040d), Color::Rgb(0x06040d));
  AddGlow(root, goal, {3 * mouth, 0.8f}, color.WithAlpha(0.35f));
  // The sign makes the half circle bulge into the table: the upper goal sweeps from 0 to -180
  // degrees, the lower from 0 to 180.
  Line(root, Arc(goal, mouth + 0.05f, 0, side * -180), kMarkingWidth, color.WithAlpha(0.55f));

  for (const int right : {0, 1}) {
    Object& quarter = root.Child("Rail");
    // The rail is drawn for the upper right, and negative scales mirror it. The lower left quarter
    // gets {-1, -1}.
    quarter.SetScale({right ? 1 : -1, side});
    rail.Light(quarter, color, kRailGlow);
    Line(quarter, {rail.End()}, 0.2f, color.Lighter(0.75f));
    Object& flash = quarter.Child("Flash");
    // A second, brighter copy of the rail lies over the first and stays invisible until Flash
    // raises its group alpha.
    rail.Light(flash, color.Lighter(0.45f), 1);
    flash.SetGroupAlpha(0);
    half.railFlashes[right] = flash;
  }
}

void TableView::ShowMatchStart(bool faceToFace) {
  for (const Half& half : _halves) half.score->SetText("0");
  // Set on every start, so a turn from an earlier match does not linger. Cheer reads this rotation
  // too.
  HalfOf(PlayerInfo::PlayerTwo).score->SetRotation(faceToFace ? 180 : 0);
  for (const Half& half : _halves) {
    for (const auto& flash : half.railFlashes) Flash(flash, 0.9f);
  }
}

// The signs of the point choose the rail: {1.5, -2} flashes player one's right one. Zero counts as
// the lower half and as the left.
void TableView::ShowWallHit(Vec2 point, Vec2 normal) {
  const PlayerInfo player = point.y > 0 ? PlayerInfo::PlayerTwo : PlayerInfo::PlayerOne;
  Flash(HalfOf(player).railFlashes[point.x > 0 ? 1 : 0], 0.35f);
  Sparks(point, normal, ColorOf(player), 7);
}

void TableView::ShowMalletHit(Vec2 point, Vec2 normal, PlayerInfo hitter) {
  Ripple(point, 1.3f, ColorOf(hitter).Lighter(0.5f), 0.28f);
  Sparks(point, normal, theme::kAmber, 9);
}

void TableView::ShowGoal(PlayerInfo scorer, int score) {
  const Half& half = HalfOf(scorer);
  half.score->SetText(std::to_string(score));
  // Jumps to full brightness and eases back to the faint resting alpha, slowly at first so that
  // the new number can be read.
  half.score->SetAlpha(1);
  TweenFade(half.score, kScoreAlpha, 1.1f).Ease(Ease::InQuad);
  Flash(half.flood->Obj(), 0.9f);
  for (const auto& flash : half.railFlashes) Flash(flash, 0.9f);

  // The goal that was hit is at the other end.
  const float inwards = SideOf(scorer);
  // The scorer's side also points from the far goal into the table. For the lower player it is -1,
  // so the goal is at the top and the confetti sprays between -135 and -45 degrees, downwards.
  const Vec2 goal(0, -inwards * kHalfLength);
  Ripple(goal, 4, ColorOf(scorer), 0.6f);
  _effects->Child("Confetti", Place::Center(goal))
      .Add<Particles>(ParticleStyle{
          .pictures = {Picture::Disc(), theme::kSparkle, theme::Icon("star")},
          .colors = {ColorOf(scorer), ColorOf(scorer).Lighter(0.5f), theme::kAmber, Color::White()},
          .burst = 60,
          .area = {1.6f * _layout.HalfMouth(), 0},
          .lifetime = {0.6f, 1.1f},
          .size = {0.1f, 0.3f},
          .speed = {2, 13},
          .direction = {inwards * 90 - 45, inwards * 90 + 45},
          .spin = {-240, 240},
          .drag = 3.2f,
          .sizeOverLife = {{0.5f, 1.0f}, {1, 0.3f}},
          .destroyWhenDone = true});
  // The last shake is finished before a new one begins, so two never move the table at once.
  _shake.Complete();
  _shake = TweenShake(*this, 0.07f, 0.3f);
  Cheer(scorer);
}

// Over the centre, where no puck is served after a goal, and the right way up for whoever scored.
void TableView::Cheer(PlayerInfo scorer) {
  auto& cheer = _effects->Child("Cheer").Add<Text>(
      "GOAL!", TextStyle{.size = 1.15f, .outline = ColorOf(scorer).Darker(0.12f), .outlineWidth = 0.07f});
  cheer.SetRotation(HalfOf(scorer).score->Rotation());
  cheer.SetScale(0.4f);
  cheer.TweenScale(cheer, 1, 0.25f).Ease(Ease::OutBack);
  // Fades from 0.75 s to 0.95 s and then destroys the text, which keeps the captured reference
  // valid until its last use.
  cheer.TweenFade(cheer.Obj(), 0, 0.2f).Delay(0.75f).OnComplete([&cheer] { cheer.Destroy(); });
}

// Stops earlier tweens before going to full, so a second hit during a fade starts a fresh flash
// instead of competing with the old one.
void TableView::Flash(const Ref<SceneItem>& light, float seconds) {
  light->StopTweens();
  light->SetGroupAlpha(1);
  TweenFade(light, 0, seconds);
}

// `size` is the final width. The ring opens from a quarter of it, so a goal's ripple grows from 1
// to 4 while fading out.
void TableView::Ripple(Vec2 point, float size, Color color, float seconds) {
  auto& ring = _effects->Child("Ripple", Place::Center(point, Vec2(size))).Add<Image>(kThinRing, color);
  ring.SetScale(0.25f);
  ring.TweenScale(ring, 1, seconds).Ease(Ease::OutCubic);
  ring.TweenFade(ring, 0, seconds).OnComplete([&ring] { ring.Destroy(); });
}

void TableView::Sparks(Vec2 point, Vec2 direction, Color color, int count) {
  // The fan spans 80 degrees to each side of the normal, which keeps sparks 10 degrees clear of
  // the wall.
  const float angle = AngleOf(direction);
  _effects->Child("Sparks", Place::Center(point))
      .Add<Particles>(ParticleStyle{.colors = {color, color.Lighter(0.6f)},
                                    .burst = count,
                                    .lifetime = {0.2f, 0.4f},
                                    .size = {0.05f, 0.11f},
                                    .speed = {2, 6},
                                    .direction = {angle - 80, angle + 80},
                                    .drag = 5,
                                    .sizeOverLife = {{0, 1.0f}, {1, 0.4f}},
                                    .destroyWhenDone = true});
}

// Lowers the tube by half its width, so its upper edge lies on the bar's own y of 0. Each call
// computes a new halo bitmap for its length.
void DressPowerWall(Object& bar, float length) {
  const float y = -kTubeWidth / 2;
  NeonTube({{-length / 2, y}, {length / 2, y}}).Light(bar, theme::kLime, 1);
}

}  // namespace qm::AirHockey
