/*
 * Assembles the moving pieces out of additive glows and sorted disc pictures, and animates them.
 * The puck gets a separate child for its look, which lets DropIn scale the picture without
 * touching the puck itself. The trail hangs on the puck as particles that wait to be played.
 * MalletView keeps its glow and body so that it can change them later.
 */
#include "games/air_hockey/view/pieces.h"

namespace qm::AirHockey {
namespace {

// The pictures leave this much room around the disc, for its lip and shadow.
constexpr float kPictureScale = 1.25f;
constexpr float kRestingGlow = 0.4f;
constexpr float kHeldGlow = 0.85f;

Image& AddDisc(SceneItem& parent, const Picture& picture, float radius) {
  Object& disc = parent.Child("Body", Place::Center({0, 0}, Vec2(2 * radius * kPictureScale)));
  // Above every piece's glow and the trail, which would bleach it.
  disc.SetSortingOrder(parent.GetSorting().order + 1);
  return disc.Add<Image>(picture);
}

}  // namespace

Image& AddGlow(SceneItem& parent, Vec2 position, Vec2 size, Color color) {
  auto& glow = parent.Child("Glow", Place::Center(position, size)).Add<Image>(Picture::Glow(), color);
  glow.blend = Blend::Additive;
  return glow;
}

Object& DressPuck(Object& puck) {
  Object& look = puck.Child("Look");
  AddGlow(look, {0, 0}, Vec2(6 * kPuckRadius), theme::kAmber.WithAlpha(0.6f));
  AddDisc(look, "Art/AirHockey/puck.svg", kPuckRadius);
  return look;
}

// Pops the look up in the first half of the time, while the ring closes for all of it. The ring
// shrinks from 8 puck radii to a quarter of that, 2 radii, which is the puck's own width.
void DropIn(Object& look, float seconds) {
  look.SetScale(0);
  look.TweenScale(look, 1, seconds / 2).Ease(Ease::OutBack);

  // Hung on the look's parent, because the look itself starts at scale 0 and would hide the ring.
  auto& ring = look.Parent()
                   ->Child("Countdown", Place::Center({0, 0}, Vec2(8 * kPuckRadius)))
                   .Add<Image>(kThinRing, theme::kAmber.WithAlpha(0));
  ring.TweenFade(ring, 1, seconds / 2);
  ring.TweenScale(ring, 0.25f, seconds).Ease(Ease::Linear).OnComplete([&ring] { ring.Destroy(); });
}

// Particles stay where they were emitted, since they live in world space; in the puck's space they
// would travel along with it. The white colours over life only fade the style's colour, so
// changing that colour recolours the streak.
Particles& AddTrail(Object& puck) {
  return puck.Child("Trail").Add<Particles>(
      ParticleStyle{.pictures = {Picture::Glow()},
                    .colors = {theme::kAmber},
                    .ratePerUnit = 14,
                    .lifetime = {0.3f},
                    .size = {3.2f * kPuckRadius},
                    .sizeOverLife = {{0, 1.0f}, {1, 0.25f}},
                    .colorOverLife = {{0, Color::White(0.45f)}, {1, Color::White(0)}},
                    .blend = Blend::Additive,
                    .worldSpace = true,
                    .playOnEnable = false});
}

MalletView::MalletView(PlayerInfo owner, float radius)
    : _glow(AddGlow(*this, {0, 0}, Vec2(4.6f * radius), ColorOf(owner).WithAlpha(kRestingGlow))),
      _body(AddDisc(*this, MalletOf(owner), radius)) {}

// Repeated calls with the same state return early and leave a running fade alone. Grabbing
// brightens at once, letting go fades, and earlier tweens are stopped first so that they cannot
// dim a held mallet.
void MalletView::SetHeld(bool held) {
  if (std::exchange(_held, held) == held) return;
  _glow->StopTweens();
  if (held) return _glow->SetAlpha(kHeldGlow);
  TweenFade(_glow, kRestingGlow, 0.3f);
}

}  // namespace qm::AirHockey
