/*
 * Builds the backdrop once, as a tree of images kept in motion by tweens. Sky and shore hang under
 * one object at the back, while the water has a sorting order in front of the ball, so that sunken
 * things show through its tint. Two components work on after that: one shifts the sky layers with
 * the camera, the other reacts to bodies that enter the water's trigger.
 */
#include "games/hexa_fall/scenery.h"

#include "foundation/animations/to_and_fro.h"
#include "foundation/theme/theme.h"
#include "games/hexa_fall/effects.h"
#include "games/hexa_fall/tuning.h"

namespace qm::hexa_fall {
namespace {

// Wide enough for a window that is wider than tall, and deep enough for the opening camera move.
constexpr float kMarshWidth = 36;
// From the surface at -0.75 the water reaches down to -20.75, past the -14 at which a piece
// removes itself, so pieces vanish while still under water.
constexpr float kWaterDepth = 20;
constexpr float kWaterDamping = 3;
// A third of the marsh's width: three banks side by side cover all 36 units.
constexpr float kBankWidth = 12;

// The share of the camera's movement that a layer keeps up with; the more, the farther it seems.
constexpr float kStarsDistance = 0.96f;
constexpr float kCloudsDistance = 0.55f;
constexpr int kStarsInSky = 46;
// A fixed seed gives the same sky on every build.
constexpr uint64_t kSkySeed = 11;

struct Prop {
  Vec2 position;
  // A negative width mirrors it.
  float width;
};

constexpr Prop kClouds[] = {{{-3.9f, 3.6f}, 3.4f}, {{4.3f, 6.2f}, -2.8f}, {{-3.2f, 9.4f}, -3},
                            {{3.6f, 12.4f}, 3.8f}, {{-4, 15.6f}, 3.4f},   {{2.4f, 19}, -2.6f},
                            {{-1.8f, 22}, 3.2f}};
constexpr Prop kReeds[] = {{{-4.1f, kWaterLevel}, 1.25f},
                           {{4.2f, kWaterLevel}, -1.15f},
                           {{-6, kWaterLevel}, -1.4f},
                           {{6.1f, kWaterLevel}, 1.7f}};
constexpr Prop kFish[] = {{{-3.4f, -2.7f}, 1}, {{3.2f, -3.7f}, -0.8f},  {{3.9f, -4.3f}, -0.55f},
                          {{-3, -6.4f}, 0.7f}, {{3.3f, -9.2f}, -1.05f}, {{-3.6f, -12}, 0.9f}};

// Moves a layer along with part of the camera's height. With the camera at y = 10 the stars stand
// at 9.6 and seem to sink by 0.4, the clouds at 5.5 and seem to sink by 4.5. It also holds x at 0,
// so sideways offsets belong on the layer's children.
class Parallax : public Component {
 public:
  explicit Parallax(float distance) : _distance(distance) {}

 protected:
  void OnLayout() override { SetPosition({0, Camera::Position().y * _distance}); }

 private:
  float _distance;
};

// Splashes where something falls in, and slows it down.
class Pond : public Component, public ContactHandler {
 public:
  // Colliders with no body are ignored. The settings are edited as a copy and handed back whole,
  // so that only the linear damping changes; for a piece it goes from 0.05 to 3. The splash takes
  // its x from the body but its y from the surface.
  void OnTriggerEnter(const Contact& contact) override {
    const auto body = contact.other->AttachedBody();
    if (!body) return;
    BodySettings settings = body->Settings();
    settings.linearDamping = kWaterDamping;
    body->Configure(settings);

    Object& splash = Stage::Root("Splash", Place::Center({body->WorldPosition().x, kWaterLevel}));
    splash.SetSortingOrder(kEffectOrder);
    splash.Add<Particles>(SplashEffect());
  }
};

// Scales the picture to the wanted width and keeps its proportions. The size stays positive and
// the scale does the mirroring: a 200 by 100 picture at width -3 becomes 3 by 1.5 with an x scale
// of -1.
Image& AddProp(SceneItem& parent, std::string name, const Prop& prop, const Picture& picture,
               Color tint = {}) {
  const Vec2 size = picture.Size() * (std::abs(prop.width) / picture.Size().x);
  auto& image = parent.Child(std::move(name), Place::Center(prop.position, size)).Add<Image>(picture, tint);
  image.SetScale({std::copysign(1.0f, prop.width), 1});
  return image;
}

// Props that drift sideways, each at its own pace.
void AddDrifting(SceneItem& parent, const std::string& name, std::span<const Prop> props,
                 const Picture& picture, Color tint) {
  // The sign of the width sets the direction too, and larger props take longer. The cloud at x =
  // 4.3 with width -2.8 heads for 3.7 over 8.6 seconds.
  for (const Prop& prop : props) {
    Image& image = AddProp(parent, name, prop, picture, tint);
    ToAndFro(
        image.TweenX(image, prop.position.x + std::copysign(0.6f, prop.width), 3 + 2 * std::abs(prop.width)));
  }
}

void BuildSky(SceneItem& sky) {
  Object& far = sky.Child("Stars");
  far.Add<Parallax>(kStarsDistance);
  Random random(kSkySeed);
  for (int i = 0; i < kStarsInSky; ++i) {
    const float x = random.Range(-6.5f, 6.5f);
    // Heights climb evenly from -4 to just under 13 and only x is random, so no band of the sky is
    // left empty.
    const float y = Lerp(-4.0f, 13.0f, static_cast<float>(i) / kStarsInSky);
    Image& star = AddProp(far, "Star", {{x, y}, i % 3 == 0 ? 0.32f : 0.18f}, theme::kSparkle,
                          theme::kPanel.WithAlpha(0.65f));
    // This draws from the same generator as x, so adding or removing a draw in the loop moves all
    // the stars after it.
    ToAndFro(star.TweenFade(star, 0.15f, random.Range(1.0f, 3.0f)));
  }
  Image& halo = AddProp(far, "Halo", {{3.2f, 3.2f}, 4.4f}, Picture::Glow(), theme::kMist.WithAlpha(0.25f));
  AddProp(halo, "Moon", {{0, 0}, 1.5f}, "Art/HexaFall/moon.svg");

  Object& near = sky.Child("Clouds");
  near.Add<Parallax>(kCloudsDistance);
  AddDrifting(near, "Cloud", kClouds, "Art/HexaFall/cloud.svg", {});
}

void BuildShore(SceneItem& shore) {
  for (const float x : {-kBankWidth, 0.0f, kBankWidth}) {
    Image& bank = AddProp(shore, "Bank", {{x, kWaterLevel}, kBankWidth}, "Art/HexaFall/bank.svg");
    bank.SetPlace(bank.GetPlace().WithPivot({0.5f, 0}));
  }
  // The centre lies half the depth below the surface, at -10.75, which puts the top edge exactly
  // at the water level.
  shore.Child("Deep", Place::Center({0, kWaterLevel - kWaterDepth / 2}, {kMarshWidth, kWaterDepth}))
      .Add<Image>(Color::Rgb(0x1d2f7a))
      .bottomColor = theme::kWell;
  for (const Prop& prop : kReeds) {
    Image& reeds = AddProp(shore, "Reeds", prop, "Art/HexaFall/reeds.svg");
    // The pivot sits close to the picture's edge, so the reeds sway about that point and not about
    // their middle. Starting at -2 and tweening to 2 makes the sway even on both sides.
    reeds.SetPlace(reeds.GetPlace().WithPivot({0.5f, 0.02f}));
    reeds.SetRotation(-2);
    ToAndFro(reeds.TweenRotation(reeds, 2, 1 + std::abs(prop.width)));
  }
  AddDrifting(shore, "Fish", kFish, "Art/HexaFall/fish.svg", theme::kSky.WithAlpha(0.3f));
}

void BuildWater(SceneItem& world) {
  const Vec2 size{kMarshWidth, kWaterDepth};
  Object& water = world.Child("Water", Place::Center({0, kWaterLevel - kWaterDepth / 2}, size));
  water.SetSortingOrder(kWaterOrder);
  water.Add<Image>(Color::Rgb(0x2a6fd0, 0.36f)).bottomColor = theme::kWell;
  // As a trigger the water reports bodies without holding them up; Pond must sit on this same
  // object to hear of them.
  water.Add<BoxCollider>(size).SetTrigger();
  water.Add<Pond>();
  water.Child("Surface", Place::TopBand(0.06f)).Add<Image>(theme::kSky.Lighter(0.4f).WithAlpha(0.7f));

  constexpr Prop kRipples[] = {{{-3.9f, -1.15f}, 0.7f}, {{-2.3f, -1.5f}, -0.5f}, {{-0.3f, -1.2f}, 0.6f},
                               {{1.7f, -1.6f}, -0.45f}, {{3.7f, -1.2f}, -0.7f},  {{5.6f, -1.5f}, 0.5f},
                               {{-5.7f, -1.5f}, 0.5f}};
  // Kept apart from the water object, whose origin is at -10.75, so that the ripples can be placed
  // in the coordinates of the world.
  Object& ripples = world.Child("Ripples");
  ripples.SetSortingOrder(kWaterOrder);
  AddDrifting(ripples, "Ripple", kRipples, "Art/HexaFall/dash.svg", Color::White(0.16f));
}

}  // namespace

void BuildScenery(SceneItem& world) {
  Object& behind = world.Child("Scenery");
  behind.SetSortingOrder(kSkyOrder);
  BuildSky(behind);
  BuildShore(behind);
  BuildWater(world);
}

}  // namespace qm::hexa_fall
