#pragma once

#include "engine/engine.h"
#include "games/tic_tac_toe/widgets/button_attribute.h"
#include "games/tic_tac_toe/widgets/object_pooler.h"

// Small components that dress the scene and have no say in a match.
namespace qm::Noughtix {

// Covers its object with a grid of random pictures. The object has the grid layout and the pooler.
class BGGenerator : public Component {
 public:
  explicit BGGenerator(std::vector<Picture> sprites) : _sprites(std::move(sprites)) {}

  void Generate();
  // Fits the cells to the width, and returns the space that each takes.
  float Resize();
  static Vec2 GetScreenSize() { return Screen::Size(); }

  static constexpr ButtonAttribute generate{"Generate"};

  bool StartSetupGame = true;
  bool ResizeOnResize = false;
  bool GenerateOnResize = true;
  int ImagesPerWidth = 5;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void Resized();

  std::vector<Picture> _sprites;
  Vec2 _lastSize{0};
};

// Makes its object wobble now and then.
class RandomBounce : public Component {
 public:
  // Starts the next wait for a bounce.
  void FinishBounce();

  float BounceDuration = 1;
  // As a share of the object's scale.
  float BounceMaxOffset = 0.2f;
  float InitDelay = 1;
  Vec2 BounceRandomTimeSpan{1, 25};
  Curve BounceCurve{{0, 0},
                    {0.25f, 1, Ease::OutSine},
                    {0.55f, 0, Ease::InOutSine},
                    {0.75f, 0.3f, Ease::InOutSine},
                    {1, 0, Ease::InOutSine}};

 protected:
  void OnCreate() override { _defaultScale = Scale(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine WaitAndBounce();
  Routine Bounce();
  void EnableAnimator(bool enabled);

  Vec2 _defaultScale{1};
  // Its own, so that a wobble never changes the course of a match.
  Random _random{TrackingHandle().index};
};

// Sweeps a band of light across its object's picture, again and again.
class BorderShine : public Component {
 public:
  void Play();
  void Stop();
};

// Shows a canvas exactly when, and as strongly as, another one.
class FollowCanvasVisibility : public Component {
 public:
  explicit FollowCanvasVisibility(Canvas& daddyCanvas) : _daddyCanvas(daddyCanvas) {}

 protected:
  void Update() override;

 private:
  Ref<Canvas> _daddyCanvas;
};

// The same for a particle effect that lies outside that canvas.
class ParticlesFollowCanvasVisibility : public Component {
 public:
  ParticlesFollowCanvasVisibility(Canvas& daddyCanvas, Gradient particleGradient)
      : _daddyCanvas(daddyCanvas), _particleGradient(std::move(particleGradient)) {}

 protected:
  void Update() override;

 private:
  Ref<Canvas> _daddyCanvas;
  Gradient _particleGradient;
  float _visibility = -1;
};

class OnTouch : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& /*event*/) override { Clicked(); }

  Event<> Clicked;
};

class PerformanceManager : public Component {
 protected:
  void OnCreate() override { Time::SetTargetFrameRate(60); }
};

// A histogram of the sampler behind the AI's opening move, for a developer to drop into a scene.
class VisualizeGaussDistribution : public Component {
 public:
  explicit VisualizeGaussDistribution(ViewBuilder point) : _point(std::move(point)) {}

  Vec2 MainOffset{-500, -1000};
  int Range = 11;
  float Offset = 50;
  float OffsetY = 20;
  int PointCount = 1000;

 protected:
  void OnStart() override;

 private:
  ViewBuilder _point;
};

}  // namespace qm::Noughtix
