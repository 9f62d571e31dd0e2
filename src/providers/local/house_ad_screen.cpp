/*
 * Builds ad views through the app's builder on a canvas that survives scene changes. A card holds
 * the stage until its view raises CloseRequested; Update runs the reward countdown meanwhile.
 * LateUpdate then decides each frame whether the banner is visible, and a card or a control
 * beneath it hides it.
 */
#include "providers/local/house_ad_screen.h"

#include "engine/input/pointer.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace qm {
namespace {

constexpr int kCanvasOrder = 30000;

}  // namespace

HouseAdScreen& HouseAdScreen::Create(HouseAdBuilder build) {
  Object& canvas = Canvas::Create("House Ads", {}, kCanvasOrder);
  canvas.KeepAcrossScenes();
  return canvas.Add<HouseAdScreen>(std::move(build));
}

Ref<HouseAdView> HouseAdScreen::BuildView(std::string name, HouseAdKind kind) {
  Ref<HouseAdView> view;
  Stage::Build(*this, std::move(name), [&](Object& root) {
    root.SetPlace(Place::Fill());
    view = _build(root, kind);
  });
  return view;
}

void HouseAdScreen::ShowCard(HouseAdKind kind, std::function<void(bool)> onClosed) {
  const bool rewarded = kind == HouseAdKind::Rewarded;
  _card = BuildView(rewarded ? "Rewarded" : kind == HouseAdKind::AppOpen ? "App Open" : "Interstitial", kind);
  _card->Add<Blocker>();
  // At 0 Update leaves the card alone, so the kinds without a reward get no countdown.
  _secondsLeft = rewarded ? kRewardSeconds : 0;
  if (rewarded) _card->ShowCountdown(_secondsLeft);
  // Released only in the close handler below, so a view that never raises CloseRequested would
  // keep the scene held.
  Stage::Hold(*this);

  _card->CloseRequested.Subscribe(*_card, [this, rewarded, onClosed = std::move(onClosed)] {
    _card->Destroy();
    Stage::Release(*this);
    // A rewarded card closed with 2 of its 5 seconds left passes false, as does any other kind of
    // card.
    onClosed(rewarded && _secondsLeft <= 0);
  });
}

void HouseAdScreen::Update() {
  if (!_card || _secondsLeft <= 0) return;
  // The clamp makes the last countdown call report exactly 0, after which the check above ends the
  // calls.
  _secondsLeft = std::max(0.0f, _secondsLeft - Time::UnscaledDelta());
  _card->ShowCountdown(_secondsLeft);
}

void HouseAdScreen::LateUpdate() {
  // Built on the first request and kept; later requests only switch it on or off.
  if (_bannerWanted && !_banner) _banner = BuildView("Banner", HouseAdKind::Banner);
  if (_banner) _banner->SetActive(_bannerWanted && !_card && !BannerWouldCoverAControl());
}

bool HouseAdScreen::BannerWouldCoverAControl() const {
  const Rect banner = _banner->WorldRect();
  return std::ranges::any_of(Stage::FindAll<Component>(), [&](const Ref<Component>& component) {
    if (!dynamic_cast<const PointerTarget*>(&*component) || component.As<Blocker>()) return false;
    // At its resting size, or the banner would blink whenever a button beside it swells under a finger.
    const Rect drawn = component->WorldRect();
    // A button swollen to 1.2 and drawn 120 wide counts as 100. The lower bound of 1 keeps a
    // shrunken control at its drawn size.
    const Rect rect = Rect::Around(drawn.Center(), drawn.Size() / glm::max(component->Scale(), Vec2(1)));
    // A list or a play field stays usable with its lowest strip covered.
    return rect.Height() < Camera::View().Height() / 2 && rect.Overlaps(banner);
  });
}

}  // namespace qm
