/*
 * Composes the theme's shapes as small SVG documents in strings and passes them to
 * Picture::FromSvg. Box and Fill write one rectangle and its paint, Raised stacks two of them into
 * a face on a lip, and Svg wraps the markup in a document whose view box equals its size, so that
 * coordinates and picture size share one unit. The sliced pictures are drawn just large enough for
 * their borders and a small middle, and the middle is what grows in a larger rectangle.
 */
#include "foundation/theme/pictures.h"

#include <fmt/format.h>

namespace qm::theme {
namespace {

constexpr float kTileSize = 100;
// Leaves 1.5 units free on each side, so the shape is 97 wide and two adjoining tiles show a gap
// of 3.
constexpr Rect kTileArea{Vec2(1.5f), Vec2(kTileSize - 1.5f)};
constexpr float kTileRadius = 16;

// The part of a sliced picture that stretches.
constexpr Vec2 kStretch{16, 64};

// Here y runs down, as it does in SVG.
std::string Box(const Rect& area, float radius, std::string_view paint) {
  return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", area.min.x, area.min.y,
                     area.Width(), area.Height(), radius, paint);
}

// The alpha travels in an attribute of its own, so translucent paints come out right for the lip,
// the highlights and the frames alike.
std::string Fill(Color color) {
  return fmt::format(R"(fill="{}" fill-opacity="{:.3f}")", color.Hex(), color.a);
}

Picture Svg(Vec2 size, std::string_view content) {
  return Picture::FromSvg(fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
      size.x, size.y, content));
}

struct Shades {
  Color top, bottom, lip;
};

// A lip that leans towards the night's violet looks shaded where a blackened one looks dirty.
Shades ShadesOf(Color color) {
  return {color.Lighter(0.26f), color, Lerp(color.Darker(0.27f), kNightTop, 0.08f).WithAlpha(1)};
}

// A face with a gradient, standing on its lip.
std::string Raised(const Rect& area, float radius, float lip, const Shades& shades) {
  // The id "face" is fixed, so a document can hold one raised shape; a second would define the
  // same id again.
  const std::string gradient = fmt::format(
      R"(<defs><linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{}"/>)"
      R"(<stop offset="1" stop-color="{}"/></linearGradient></defs>)",
      shades.top.Hex(), shades.bottom.Hex());
  // SVG paints in order: the lip goes first, starting lower by its own height, and the face then
  // covers all of it but the strip at the bottom.
  return gradient + Box({area.min + Vec2(0, lip), area.max}, radius, Fill(shades.lip)) +
         Box({area.min, area.max - Vec2(0, lip)}, radius, "fill=\"url(#face)\"");
}

Vec2 SizeAround(const Insets& border) {
  return kStretch + Vec2(border.left + border.right, border.top + border.bottom);
}

}  // namespace

Picture Icon(std::string_view name) { return fmt::format("Art/Icons/{}.svg", name); }

float LipOf(float radius) { return std::round(radius * 0.3f); }

Picture SlabPicture(Color color, float radius, float unit) {
  const float lip = LipOf(radius);
  // The bottom border takes in the lip as well as the corner, so stretching never thickens the
  // lip. For a radius of 40 the lip is 12 and the borders are 40, 40, 40 and 52, which gives a
  // picture of 96 by 156.
  const Insets border{radius, radius, radius, radius + lip};
  const Vec2 size = SizeAround(border);
  // For a radius of 40 this runs from (24, 6.8) to (72, 18.8). It lies wholly within the top
  // border, so slicing makes it longer but not thicker, and its round ends stay in the corners.
  const Rect highlight{Vec2(0.6f, 0.17f) * radius, {size.x - 0.6f * radius, 0.47f * radius}};
  const std::string content = Raised({Vec2(0), size}, radius, lip, ShadesOf(color)) +
                              Box(highlight, highlight.Height() / 2, Fill(Color::White(0.28f)));
  return Svg(size, content).Sliced(border, unit);
}

Picture TilePicture(Color color) {
  constexpr float kLip = 9;
  constexpr Rect kHighlight{{16, 12}, {50, 21}};
  return Svg(Vec2(kTileSize), Raised(kTileArea, kTileRadius, kLip, ShadesOf(color)) +
                                  Box(kHighlight, kHighlight.Height() / 2, Fill(Color::White(0.5f))));
}

Picture CellPicture() { return Svg(Vec2(kTileSize), Box(kTileArea, kTileRadius, Fill(Color::White()))); }

Picture FramePicture(Color fill, Color edge, float radius, float edgeWidth, float unit) {
  const Insets border = Insets::All(radius);
  const Vec2 size = SizeAround(border);
  const std::string paint = fmt::format(R"({} stroke="{}" stroke-opacity="{:.3f}" stroke-width="{}")",
                                        Fill(fill), edge.Hex(), edge.a, edgeWidth);
  // A stroke is centred on its outline, so the box shrinks by half the edge to keep the edge
  // inside the picture. With a radius of 44 and an edge of 7 it is inset by 3.5 and drawn with a
  // radius of 40.5, and the outer corner comes back to 44.
  return Svg(size, Box(Rect{Vec2(0), size}.Grown(-edgeWidth / 2), radius - edgeWidth / 2, paint))
      .Sliced(border, unit);
}

Picture WellPicture(float unit) { return FramePicture(kWell, kChrome, 44, 7, unit); }

Picture PanelPicture() {
  constexpr float kRadius = 68;
  constexpr float kLip = 18;
  const Insets border{kRadius, kRadius, kRadius, kRadius + kLip};
  const Vec2 size = SizeAround(border);
  return Svg(size,
             Raised({Vec2(0), size}, kRadius, kLip, {kPanel.Lighter(0.45f), kPanel, Color::Rgb(0xcdb584)}))
      .Sliced(border);
}

}  // namespace qm::theme
