/*
 * Builds a piece's picture as SVG text: a darker slab, a lighter face over it that stops short on
 * one side, and a hexagonal stud on each cell. The picture holds only greys and gets its colour
 * from the image's tint, while the gloss marks are child images laid on top.
 */
#include "games/hexa_fall/piece_look.h"

#include <fmt/format.h>

namespace qm::hexa_fall {
namespace {

// Picture units to a cell.
constexpr float kCell = 100;
constexpr float kCornerRadius = 0.19f;
constexpr float kGap = 0.025f;
constexpr float kLip = 0.12f;
constexpr Vec2 kGlossSize{0.4f, 0.09f};
constexpr Vec2 kGlossInCell{0.38f, 0.81f};

// World y runs up and picture y runs down, so y is measured from the top of the bounds. With
// bounds from (0, 0) to (2, 1), the point (0, 1) becomes (0, 0) and (2, 0) becomes (200, 100).
Vec2 InPicture(Vec2 point, const Rect& bounds) {
  return Vec2(point.x - bounds.min.x, bounds.max.y - point.y) * kCell;
}

// Cuts each corner 0.19 of a cell before and after it and bridges the cut with a quadratic curve
// that has the corner as its control point. An edge must be longer than 0.38, or the cuts at its
// two ends would cross.
std::string RoundedPath(const std::vector<Vec2>& corners, const Rect& bounds) {
  std::string path;
  const size_t count = corners.size();
  for (size_t i = 0; i < count; ++i) {
    const auto towards = [&](size_t other) {
      return InPicture(corners[i] + Normalized(corners[other % count] - corners[i]) * kCornerRadius, bounds);
    };
    // Adding count before taking 1 keeps the unsigned index from wrapping at i = 0; the lambda's
    // modulo then gives the last corner.
    const Vec2 from = towards(i + count - 1);
    const Vec2 corner = InPicture(corners[i], bounds);
    const Vec2 to = towards(i + 1);
    path += fmt::format("{}{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}", i == 0 ? 'M' : 'L', from.x, from.y,
                        corner.x, corner.y, to.x, to.y);
  }
  return path + 'Z';
}

// In greys, to be tinted, so that all pieces of one shape share a picture.
Picture SlabOf(const PieceShape& shape) {
  const Rect bounds = shape.Bounds();
  // Both paths are measured against the same bounds, so they line up. The face has one inset of
  // 0.145 in place of 0.025, which leaves a strip of the darker slab 0.12 wide.
  std::string content = fmt::format(R"(<path d="{}" fill="#aaa4bd"/><path d="{}" fill="#fff"/>)",
                                    RoundedPath(shape.Outline(Insets::All(kGap)), bounds),
                                    RoundedPath(shape.Outline({kGap, kGap, kGap, kGap + kLip}), bounds));
  for (const Vec2 cell : shape.cells) {
    const Vec2 stud = InPicture(cell + Vec2(0.5f, 0.52f), bounds);
    content += fmt::format(R"(<path d="M{:.0f} {:.0f}m-15 0l7.5-13h15l7.5 13-7.5 13h-15Z" fill="#e6e3ee" )"
                           R"(stroke="#e6e3ee" stroke-width="6" stroke-linejoin="round"/>)",
                           stud.x, stud.y);
  }
  const Vec2 size = bounds.Size() * kCell;
  return Picture::FromSvg(fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", size.x, size.y, content));
}

}  // namespace

Image& BuildPieceLook(SceneItem& parent, const PieceShape& shape, Color color) {
  const Rect bounds = shape.Bounds();
  auto& slab = parent.Child("Look", Place::Center({0, 0}, bounds.Size()))
                   .Add<Image>(SlabOf(shape), color.Lighter(0.28f));
  slab.bottomColor = color;
  for (const Vec2i cell : shape.cells) {
    // Only a cell with no neighbour above or to the left gets a gloss mark, so a flat bar of three
    // has one, at its left end.
    if (shape.Has(cell + Vec2i(0, 1)) || shape.Has(cell - Vec2i(1, 0))) continue;
    slab.Child("Gloss", Place::Center(Vec2(cell) + kGlossInCell - bounds.Center(), kGlossSize))
        .Add<Image>("Art/HexaFall/dash.svg", Color::White(0.55f));
  }
  return slab;
}

}  // namespace qm::hexa_fall
