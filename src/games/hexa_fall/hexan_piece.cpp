/*
 * Turns a set of grid cells into a physics body with a polygon collider, a slab picture and a
 * hidden break effect, all centred on the shape's bounds. Breaking swaps the slab for the effect
 * and keeps the object alive just long enough to show it. A piece that sinks far enough is removed
 * with no effect.
 */
#include "games/hexa_fall/hexan_piece.h"

#include "games/hexa_fall/effects.h"
#include "games/hexa_fall/piece_look.h"
#include "games/hexa_fall/tuning.h"

namespace qm::hexa_fall {
namespace {

constexpr float kLingerSeconds = 1;
constexpr float kFlashSeconds = 0.2f;
constexpr float kFlashScale = 1.12f;
// Below anything that the camera shows in play.
constexpr float kSunkY = -14;

}  // namespace

HexanPiece::HexanPiece(const PieceShape& shape, Color color) {
  const Rect bounds = shape.Bounds();
  const Vec2 center = bounds.Center();
  SetPosition(center);
  SetTag(kPieceTag);
  // A cell is named by its lower left corner, so 0.5 leads to its middle. Cells (0, 0) and (1, 0)
  // have their centre at (1, 0.5) and are stored as (-0.5, 0) and (0.5, 0).
  for (const Vec2 cell : shape.cells) _cellCenters.push_back(cell + 0.5f - center);

  std::vector<Vec2> outline = shape.Outline(kPieceClearance);
  for (Vec2& corner : outline) corner -= center;
  _body = Add<Body>(kPieceBody);
  _collider = Add<PolygonCollider>(std::move(outline)).SetMaterial(kPieceMaterial);

  const Image& look = BuildPieceLook(*this, shape, color);
  _render = look.Obj();

  _fxDestroy = Child("Break");
  _fxDestroy->SetActive(false);
  _fxDestroy->SetSortingOrder(kEffectOrder);
  _flash = _fxDestroy->Child("Flash", look.GetPlace()).Add<Image>(look.GetPicture(), color.Lighter(0.7f));
  _fxDestroy->Child("Chips").Add<Particles>(
      BreakEffect(color, bounds.Size(), static_cast<int>(shape.cells.size())));
}

void HexanPiece::Destroy() {
  // Sets the flag and tests its old value in one step, so a second call neither restarts the
  // tweens nor books another removal.
  if (std::exchange(_isDestroy, true)) return;
  _collider->SetTrigger();
  // A trigger would fall through the tower and take the effect with it.
  _body->SetType(BodyType::Static);
  _render->SetActive(false);
  _fxDestroy->SetActive(true);
  TweenScale(_flash, kFlashScale, kFlashSeconds);
  TweenFade(_flash, 0, kFlashSeconds);
  // This has to go through Obj(): a bare Destroy() would call this method again and return at the
  // flag.
  After(kLingerSeconds, [this] { Obj().Destroy(); });
}

std::vector<Vec2> HexanPiece::CellCenters() const {
  std::vector<Vec2> centers = _cellCenters;
  for (Vec2& center : centers) center = ToWorld(center);
  return centers;
}

void HexanPiece::FixedUpdate() {
  if (Position().y < kSunkY) Obj().Destroy();
}

}  // namespace qm::hexa_fall
