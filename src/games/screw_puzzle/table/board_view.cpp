/*
 * Paints a board as a single SVG picture with its holes cut out, made at the first draw. Each Draw
 * lays that picture down three times, as shadow, as lip and as face. The lighting is fixed in the
 * picture for the turn the board had when it was made, while the direction of the drops is worked
 * out anew from the present turn.
 */
#include "games/screw_puzzle/table/board_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "games/screw_puzzle/rules/dimensions.h"

namespace qm::ScrewPuzzle {
namespace {

struct Style {
  uint32_t color;
  const char* stamp;  // An SVG path about the origin.
};

// Neighbouring layers are far apart in hue.
constexpr Style kStyles[] = {
    {0x2fd6c3, "M-11 0a11 11 0 1 0 22 0a11 11 0 1 0-22 0z"},
    {0xffb938, "M0-14l4 9.5 10 .8-7.5 6.7 2.3 10-8.8-5.3-8.8 5.3 2.3-10-7.5-6.7 10-.8z"},
    {0x9b6bff, "M0-13l13 13-13 13-13-13z"},
    {0xff6b6b, "M0 12C-22-3-9-18 0-6C9-18 22-3 0 12z"},
    {0x45aaff, "M0-13l13 23h-26z"},
    {0x7ed957, "M-4-12h8v8h8v8h-8v8h-8v-8h-8v-8h8z"},
    {0xff74c3, "M-12-10h9v20h-9zM3-10h9v20h-9z"},
};
constexpr int kStyleCount = std::ssize(kStyles);

// Picture units to a world unit.
constexpr float kUnits = 100;
constexpr float kMargin = 0.03f;
// World units by which the face is set in from the outline; the lighter rim shows in the gap.
constexpr float kBevel = 0.07f;
constexpr float kLipDrop = 0.075f;
constexpr float kShadowDrop = 0.15f;
constexpr Color kLipTint{0.68f, 0.62f, 0.72f};
constexpr Color kShadowTint = Color::Black(0.3f);
// A falling board fades away while its top is between these heights, before it meets the floor.
constexpr float kFadeStartY = -6.9f;
constexpr float kFadeEndY = -8.9f;

std::string Point(Vec2 point) { return fmt::format("{:.1f} {:.1f}", point.x * kUnits, -point.y * kUnits); }

// The rasteriser drifts along a slanting edge, by a pixel or two on a long one, so edges are given in pieces.
std::string Loop(const Polygon& outline) {
  constexpr float kLongestPiece = 0.5f;
  // Starting at the last point makes the first side the closing one. The outline must not be
  // empty.
  Vec2 from = outline.back();
  std::string path = "M" + Point(from);
  for (const Vec2 to : outline) {
    // A side of 1.2 units gives ceil(2.4) = 3 pieces of 0.4 each. A side of no length gives 0
    // pieces, so the loop with its division is not entered.
    const int pieces = static_cast<int>(std::ceil(glm::distance(from, to) / kLongestPiece));
    for (int i = 1; i <= pieces; ++i) path += "L" + Point(Lerp(from, to, 1.f * i / pieces));
    from = to;
  }
  return path + "z";
}

// Borrows the outline of a shape with one core point. Appended to a larger outline under the
// even-odd rule, each circle becomes a gap.
std::string Circles(const Polygon& centres, float radius) {
  std::string path;
  for (const Vec2 centre : centres) path += Loop(BoardShape{{centre}, false, radius}.Outline());
  return path;
}

// The point of the core that is nearest to the middle without crowding a hole.
Vec2 StampPlace(const BoardShape& shape, const Polygon& holes) {
  // Once the nearest hole is this far away, more room earns nothing and nearness to the middle
  // decides.
  constexpr float kEnoughRoom = 0.75f;
  constexpr int kSteps = 12;
  Polygon places;
  if (shape.solid) places.push_back(shape.Middle());
  // A solid shape is sampled along lines from its middle towards core points, an open one along
  // the segments of its core, with 13 places to a line.
  for (size_t i = 0; i + 1 < shape.core.size(); ++i) {
    const Vec2 from = shape.solid ? shape.Middle() : shape.core[i];
    for (int step = 0; step <= kSteps; ++step)
      places.push_back(Lerp(from, shape.core[i + 1], 1.f * step / kSteps));
  }
  // One core point gives the loop no line to sample, so three places are set here. The list must
  // not be empty, as the result of max_element is dereferenced.
  if (shape.core.size() == 1) places = {{0, 0}, {0, shape.radius / 2}, {0, -shape.radius / 2}};
  return *std::ranges::max_element(places, {}, [&](Vec2 place) {
    float room = kEnoughRoom;
    for (const Vec2 hole : holes) room = std::min(room, glm::distance(hole, place));
    // Room outweighs distance: 0.75 of room at 2 units from the middle scores 0.73 and beats 0.7
    // of room right at the middle.
    return room - 0.01f * glm::distance(place, shape.Middle());
  });
}

}  // namespace

// In C++ the remainder takes the sign of the dividend, so the count is added and the remainder
// taken again. With 7 styles, layer -1 gives 6 and layer 9 gives 2; layers 7 apart look alike.
BoardView::BoardView(BoardShape shape, Polygon holes, int layer)
    : _shape(std::move(shape)),
      _holes(std::move(holes)),
      _style((layer % kStyleCount + kStyleCount) % kStyleCount) {}

Color BoardView::GetColor() const { return Color::Rgb(kStyles[_style].color); }

void BoardView::MakePicture() {
  // Starts from a core point rather than from zero, so the box does not take in the origin
  // needlessly. The core must not be empty.
  _bounds = {_shape.core[0], _shape.core[0]};
  for (const Vec2 point : _shape.core) _bounds = {glm::min(_bounds.min, point), glm::max(_bounds.max, point)};
  _bounds = _bounds.Grown(_shape.radius + kMargin);

  // The light is painted on as it falls when the level starts.
  const float turn = WorldRotation();
  // The world's up direction in the board's own space, where the picture is drawn.
  const Vec2 up = Turned({0, 1}, -turn);
  const Polygon outline = _shape.Outline();
  const auto [bottom, top] =
      std::ranges::minmax(outline, {}, [up](Vec2 point) { return glm::dot(point, up); });
  // Keeps only the part of each extreme point that lies along `up`, so the gradient runs straight
  // down in the world, from the highest point to the lowest.
  const Vec2 light = up * glm::dot(top, up) * kUnits, dark = up * glm::dot(bottom, up) * kUnits;

  BoardShape face = _shape;
  // Half the radius is the least that is kept: a radius of 0.1 gives 0.05, not 0.03.
  face.radius = std::max(_shape.radius - kBevel, _shape.radius / 2);
  const Color color = GetColor();
  const Vec2 size = _bounds.Size() * kUnits;
  // The arguments must keep the order of the placeholders. The outer translation brings the top
  // left corner of the bounds to the picture's origin. Holes in the face are wider by half the
  // bevel, which gives them a rim as well.
  _picture = Picture::FromSvg(fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{:.1f}" height="{:.1f}">
<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="{:.0f}" y1="{:.0f}" x2="{:.0f}" y2="{:.0f}">
<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient></defs>
<g transform="translate({})" fill-rule="evenodd">
<path d="{}" fill="{}"/><path d="{}" fill="url(#g)"/>
<path transform="translate({}) rotate({:.0f})" d="{}" fill="{}"/></g></svg>)svg",
      size.x, size.y, light.x, -light.y, dark.x, -dark.y, color.Lighter(0.24f).Hex(),
      color.Darker(0.03f).Hex(), Point(-Vec2(_bounds.min.x, _bounds.max.y)),
      Loop(outline) + Circles(_holes, kShankRadius), color.Lighter(0.42f).Hex(),
      Loop(face.Outline()) + Circles(_holes, kShankRadius + kBevel / 2), Point(StampPlace(_shape, _holes)),
      turn, kStyles[_style].stamp, color.Darker(0.2f).Hex()));
}

void BoardView::Draw(Painter& painter) {
  if (!_picture) MakePicture();
  // Starting at the lower limit gives a board that is wholly below it an alpha of 0.
  float top = kFadeEndY;
  for (const Vec2 point : _shape.core) top = std::max(top, ToWorld(point).y);
  // A top at -7.9 gives 1 / 2 = 0.5. Shadow and lip take the square, 0.25, and so fade ahead of
  // the face.
  const float alpha = Clamp01((top - kFadeEndY) / (kFadeStartY - kFadeEndY));
  const Vec2 down = Turned({0, -1}, -WorldRotation());
  const auto draw = [&](float drop, Color tint, float opacity) {
    PictureStyle style;
    style.color = tint.WithAlpha(tint.a * opacity);
    painter.DrawPicture(_picture, _bounds, style, Affine::From(down * drop));
  };
  // Painted from back to front: the face must come last to cover the other two.
  draw(kShadowDrop, kShadowTint, alpha * alpha);
  draw(kLipDrop, kLipTint, alpha * alpha);
  draw(0, Color::White(), alpha);
}

}  // namespace qm::ScrewPuzzle
