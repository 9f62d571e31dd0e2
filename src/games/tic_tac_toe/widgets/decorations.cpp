/*
 * Runs the scene's decorations: a papered background, a wobble, a shine, followers of a canvas's
 * visibility, and a histogram for developers. They are independent components that work on their
 * own object and its neighbours. Some compare a remembered value with the present one each frame
 * and act on a change, while others run a routine or a tween until they are stopped.
 */
#include "games/tic_tac_toe/widgets/decorations.h"

#include "games/tic_tac_toe/rules/chance.h"

namespace qm::Noughtix {

void BGGenerator::OnStart() {
  _lastSize = Size();
  if (StartSetupGame) Generate();
}

void BGGenerator::Update() {
  // The exchange stores the new size while handing back the old one, so a change is reported once.
  if (std::exchange(_lastSize, Size()) != Size()) Resized();
}

void BGGenerator::Resized() {
  if (GenerateOnResize) Generate();
  // Generate already resizes, so this flag makes a difference only while GenerateOnResize is off.
  if (ResizeOnResize) Resize();
}

float BGGenerator::Resize() {
  // The side includes the spacing, which is then taken off the cell. A width of 1080 with 6 images
  // gives a side of 180, and with a spacing of 60 a cell of 120.
  const float side = Size().x / static_cast<float>(ImagesPerWidth);
  GridLayout& grid = *Get<GridLayout>();
  grid.cellSize = Vec2(side - grid.style->spacing);
  grid.columns = ImagesPerWidth;
  return side;
}

void BGGenerator::Generate() {
  const float side = Resize();
  Pooling::ObjectPooler& pooler = *Get<Pooling::ObjectPooler>();
  // Frees the earlier tiles first, so that they are used again from the first one on before the
  // pool grows.
  pooler.DisableAllPooledObjects();
  if (side <= 0 || _sprites.empty()) return;
  // Rounds the rows up so that no strip stays bare at the end. With a side of 180, a height of
  // 1900 needs 10.6 rows, so 11 are made, and 6 images a row make 66 tiles.
  const int count = ImagesPerWidth * static_cast<int>(std::ceil(Size().y / side));
  for (int i = 0; i < count; ++i) {
    const Ref<Object> tile = pooler.GetPooledObject(pooler.Settings());
    if (!tile) return;
    tile->GetInChildren<Image>()->SetPicture(Extensions::rnd().Pick(_sprites));
    // A copy counts as free until it is active. Without this the next request would return the
    // same tile.
    tile->SetActive(true);
  }
}

void RandomBounce::OnEnable() {
  After(InitDelay, [this] {
    EnableAnimator(false);
    FinishBounce();
  });
}

void RandomBounce::OnDisable() {
  StopTasks();
  // A bounce may be cut off halfway, so the scale returns to the one noted at creation.
  SetScale(_defaultScale);
  EnableAnimator(true);
}

void RandomBounce::EnableAnimator(bool enabled) {
  if (const auto animator = Get<Animator>()) animator->SetEnabled(enabled);
}

void RandomBounce::FinishBounce() { StartRoutine(WaitAndBounce()); }

Routine RandomBounce::WaitAndBounce() {
  for (;;) {
    co_await Seconds(_random.Range(BounceRandomTimeSpan.x, BounceRandomTimeSpan.y));
    co_await Bounce();
  }
}

// The two axes stretch by different amounts and start at different times, which makes it a wobble.
Routine RandomBounce::Bounce() {
  const Vec2 start = Scale();
  Vec2 target;
  Vec2 delay;
  for (int axis = 0; axis < 2; ++axis) {
    target[axis] = start[axis] * _random.Range(1 - BounceMaxOffset, 1 + BounceMaxOffset);
    delay[axis] = _random.Range(0.0f, BounceDuration / 2);
  }
  // An axis starts up to half a duration late, hence the half added to the running time. With a
  // duration of 1 and a delay of 0.5, progress reaches 1 at 1.5 seconds.
  for (float t = 0; t <= 1.5f * BounceDuration; t += Time::Delta()) {
    const Vec2 progress = (t - delay) / BounceDuration;
    SetScale(
        glm::mix(start, target, Vec2(Clamp01(BounceCurve(progress.x)), Clamp01(BounceCurve(progress.y)))));
    co_await NextFrame();
  }
  // Frames seldom land exactly on the end of the curve. Restoring the start keeps small errors
  // from adding up over many bounces.
  SetScale(start);
}

void BorderShine::Play() {
  constexpr float kSweepSeconds = 1.2f;
  constexpr float kRestSeconds = 5;
  // Clears an earlier sequence, so that a second Play does not run two sweeps at once.
  Stop();
  const Ref<Image> image = Get<Image>();
  const auto sweep = [image](float position) {
    // At position 1 the brightness drops to 0, which hides the band during the rest. One round
    // takes 0.6 + 1.2 + 5 = 6.8 seconds.
    image->SetShine(
        {.position = position, .width = 0.25f, .rotation = -35, .brightness = position < 1 ? 0.7f : 0});
  };
  Sequence()
      .AppendInterval(kSweepSeconds / 2)
      .Append(TweenValue(0, 1, kSweepSeconds, sweep).Ease(Ease::InOutSine))
      .AppendInterval(kRestSeconds)
      .Loops(Tween::kForever);
}

void BorderShine::Stop() {
  StopTweens();
  Shine shine = Get<Image>()->GetShine();
  shine.brightness = 0;
  Get<Image>()->SetShine(shine);
}

void FollowCanvasVisibility::Update() {
  if (!_daddyCanvas) return;
  SetGroupAlpha(_daddyCanvas->GroupAlpha());
  Get<Canvas>()->SetEnabled(_daddyCanvas->Enabled());
}

void ParticlesFollowCanvasVisibility::Update() {
  if (!_daddyCanvas) return;
  Particles& particles = *Get<Particles>();
  // The remembered value starts at -1, which no alpha equals, so the first update sets the
  // colours. Later ones rebuild them only when the alpha changes.
  if (_visibility != _daddyCanvas->GroupAlpha()) {
    _visibility = _daddyCanvas->GroupAlpha();
    particles.style.colors.clear();
    for (const auto& key : _particleGradient.keys)
      particles.style.colors.push_back(key.value.WithAlpha(_visibility));
  }
  if (_daddyCanvas->Enabled() == particles.Playing()) return;
  if (_daddyCanvas->Enabled()) {
    particles.Play();
  } else {
    particles.Stop();
  }
}

void VisualizeGaussDistribution::OnStart() {
  std::vector<int> counts(Range);
  for (int i = 0; i < PointCount; ++i) {
    const int bucket = HM::RandomGaussianIndex(Range);
    // The count before the increment is the point's height in its column. The third hit on bucket
    // 4 lands at x = -500 + 4 * 50 = -300 and y = -1000 + 2 * 20 = -960.
    Stage::Build(*this, "Point", _point)
        .SetPosition(MainOffset + Vec2(Offset, OffsetY) * Vec2(bucket, counts[bucket]++));
  }
}

}  // namespace qm::Noughtix
