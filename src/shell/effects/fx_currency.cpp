/*
 * Sends coins from a point to a target through one shared effect object, built on first use. Show
 * stores the request and Animate starts a routine that takes coins from a pool; a chain of tweens
 * then scatters, holds and flies a coin until Land gives it back. _updateTextAnim tells the first
 * landing from the later ones.
 */
#include "shell/effects/fx_currency.h"

#include "foundation/foundation.h"
#include "foundation/scenes/views.h"
#include "platform/random.h"
#include "services/call_if_set.h"

namespace qm {
namespace {

constexpr int kMostCoins = 20;
constexpr float kCoinSize = 104;
constexpr float kBurstReach = 200;
constexpr float kBurstSeconds = 0.15f;
constexpr float kHoverSeconds = 0.2f;
constexpr float kFlightSeconds = 0.9f;
constexpr float kLandingVolume = 0.2f;

void BuildCoin(Object& root) {
  root.SetSize(Vec2(kCoinSize));
  root.Add<Image>();
}

}  // namespace

void FxCurrency::Show(CurrencyType type, Vec2 start, double value, Vec2 to, Action onFinish,
                      Action onCollideFx) {
  if (!Instance) {
    const std::string view = DefaultView(kView, [](Object& root) { root.Add<FxCurrency>(); });
    Instance = Stage::Instantiate(view, Q4RPopups::CanvasFX()).Get<FxCurrency>();
  }
  FxCurrency& effect = *Instance;
  effect._type = type;
  effect._vectorShow = start == Vec2(0) ? effect.WorldPosition() : start;
  effect._target = to;
  effect._onFinish = std::move(onFinish);
  effect._onCollideFx = std::move(onCollideFx);
  effect.Animate(value);
}

FxCurrency::FxCurrency() : _pool("Coin", BuildCoin) {}

void FxCurrency::Animate(double value) {
  // The amount decides only whether coins fly; their number comes from maxObjects. Without a
  // flight the callback still runs, so a caller waiting for it can go on.
  if (value <= 0) return CallIfSet(std::exchange(_onFinish, {}));
  _updateTextAnim = false;
  StartRoutine(RunAnimation());
}

Routine FxCurrency::RunAnimation() {
  // Set only if a coin is to fly, since the first landing is what clears it.
  Q4RGameStatics::IsAnimating = maxObjects > 0;
  for (int count = 0; count < std::min(kMostCoins, maxObjects); ++count) {
    Object& coin = _pool.Spawn(*this);
    coin.SetWorldPosition(_vectorShow);
    Run(coin);
    // One coin a frame, so five leave as a short stream and not as one clump.
    co_await NextFrame();
  }
}

void FxCurrency::Run(Object& coin) {
  const Ref<Image> image = coin.Get<Image>();
  image->SetPicture(_type == CurrencyType::Coin ? theme::kCoin : "Art/Result/diamond.svg");
  // A coin from the pool may still be opaque from its last flight.
  image->SetAlpha(0);
  TweenFade(image, 1, kBurstSeconds).Unscaled();

  const auto scatter = [] { return Random::Shared().Range(-kBurstReach, kBurstReach); };
  // In the effect's own space, which follows the camera should that move meanwhile.
  const Vec2 target = ToLocal(_target);
  _moveTweener = TweenPosition(coin, coin.Position() + Vec2{scatter(), scatter()}, kBurstSeconds).Unscaled();
  _moveTweener.OnComplete([this, &coin, target] {
    // Burst 0.15, hover 0.2 and flight 0.9 seconds make a coin land about 1.25 seconds after it
    // spawns.
    TweenPosition(coin, target, kFlightSeconds)
        .Ease(Ease::InQuad)
        .Delay(kHoverSeconds)
        .Unscaled()
        .OnComplete([this, &coin] { Land(coin); });
  });
}

void FxCurrency::Land(Object& coin) {
  // The exchange returns the old value, so just the first coin enters. IsAnimating is cleared
  // before the callback, which can therefore count on working buttons.
  if (!std::exchange(_updateTextAnim, true)) {
    Q4RGameStatics::IsAnimating = false;
    CallIfSet(std::exchange(_onFinish, {}));
  }
  _pool.Despawn(coin);
  // Called in place and not moved out like _onFinish, since later coins need it too.
  CallIfSet(_onCollideFx);
  Sounds::PlaySound(Sounds::Sfx_Coin, kLandingVolume);
}

void FxCurrency::ResetTween() { _moveTweener.Stop(); }

}  // namespace qm
