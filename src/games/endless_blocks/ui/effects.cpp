/*
 * Plays the two effects of a cleared line, the floating points and the beam with sparks. Both live
 * on pooled objects, so each start first puts back what the last run left changed. When an effect
 * is over it calls the action it was given, which returns the object to its pool.
 */
#include "games/endless_blocks/ui/effects.h"

#include "foundation/theme/theme.h"

namespace qm::Quarnel {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kStaySeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;

constexpr float kBeamSeconds = 0.45f;
constexpr float kSparkSeconds = 0.7f;

ParticleStyle SparksAlong(float length) {
  // The longest spark lives exactly kSparkSeconds, the time after which Play gives the object
  // back.
  return {.pictures = {theme::kSparkle},
          .colors = {Color::White(), Color::Rgb(0xffe08a), theme::kAmber},
          .burst = 18,
          .area = {length, 40},
          .lifetime = {0.4f, kSparkSeconds},
          .size = {26, 60},
          .speed = {80, 320},
          .spin = {-120, 120},
          .drag = 3,
          .sizeOverLife = {{0, 1}, {1, 0.3f}},
          .playOnEnable = false};
}

}  // namespace

BlockEndlessScoreEffect::BlockEndlessScoreEffect()
    : _txtScore(
          Add<Text>("", TextStyle{.size = 110, .outline = Color::Rgb(0x2a2168), .outlineWidth = 0.07f})) {}

void BlockEndlessScoreEffect::Init(int score, Action onComplete) {
  _txtScore->SetText(std::to_string(score));
  // The last run faded the text to nothing, so colour and scale are reset before the sequence. It
  // takes 0.3 + 0.5 + 0.3 = 1.1 seconds.
  _txtScore->SetColor(Color::White());
  SetScale(0);
  Sequence()
      .Append(TweenScale(*this, 1, kPopSeconds).Ease(Ease::OutBack))
      .AppendInterval(kStaySeconds)
      .Append(TweenFade(_txtScore, 0, kFadeSeconds).Ease(Ease::Linear))
      .OnComplete(std::move(onComplete));
}

FxHandler::FxHandler()
    : _beam(Child("Beam", Place::Fill()).Add<Image>("Art/BlockEndless/line_bar.svg")),
      _sparks(Add<Particles>(SparksAlong(Size().x))) {
  _beam->blend = Blend::Additive;
}

void FxHandler::Play(Action despawn) {
  _despawn = std::move(despawn);
  _sparks->Play();
  // Undoes the stretched, faded state in which the last run left the beam.
  _beam->SetScale({0.2f, 1});
  _beam->SetAlpha(1);
  TweenScale(_beam, {1, 0.5f}, kBeamSeconds).Ease(Ease::OutExpo);
  TweenFade(_beam, 0, kBeamSeconds).Ease(Ease::InQuad);
  After(kSparkSeconds, [this] { OnDespawn(); });
}

}  // namespace qm::Quarnel
