/*
 * Assembles the scene from sky, floor, star markers, ball, win effect and interface. BuildScene
 * sets up the camera and physics, then collects the parts in a HexaFallView as it makes them. The
 * controller comes last, because its constructor copies the view and at once asks the ball for its
 * body. The tower is not built here: the controller does that when it starts, and moves the start
 * object and the markers to suit its height.
 */
#include "games/hexa_fall/hexa_fall_scene.h"

#include "foundation/animations/to_and_fro.h"
#include "foundation/foundation.h"
#include "games/hexa_fall/effects.h"
#include "games/hexa_fall/hexa_fall_gameplay_manager.h"
#include "games/hexa_fall/hexa_screen_manager.h"
#include "games/hexa_fall/rules/tower.h"
#include "games/hexa_fall/scenery.h"
#include "games/hexa_fall/tuning.h"

namespace qm::hexa_fall {
namespace {

// What every screen shows at least. It makes a cell a touch target wide on a phone.
constexpr Vec2 kLeastView{9.6f, 17};
// No wider than the tower, so that a ball that comes down beside it misses.
constexpr Vec2 kFloorSize{kTowerWidth, 0.55f};
constexpr float kPillarDepth = 18;
constexpr float kMarkerStarX = 4.1f;
constexpr int kDashesPerSide = 8;
constexpr float kDashPitch = 0.46f;

void BuildFloor(SceneItem& world) {
  // The centre lies half the thickness below 0, which puts the top surface at y = 0, the height
  // that the controller's loss check relies on.
  Object& floor = world.Child("Floor", Place::Center({0, -kFloorSize.y / 2}, kFloorSize));
  // The ball knows by this tag that it has landed and won.
  floor.SetTag(kFloorTag);
  floor.Add<BoxCollider>(kFloorSize).SetMaterial(kFloorMaterial);
  for (const float x : {-1.9f, 1.9f}) {
    floor.Child("Pillar", Place::Center({x, -kPillarDepth / 2}, {0.7f, kPillarDepth}))
        .Add<Image>(theme::kChrome)
        .bottomColor = theme::kNightBottom;
  }
  // Only a picture: it is wider than the collider, so its overhang does not hold the ball.
  floor.Child("Look", Place::Top({0, -0.45f}, {6.2f, 0.9f})).Add<Image>("Art/HexaFall/floor.svg");
}

// A dashed line behind the tower, with a star at either end.
Object& BuildStarMarker(SceneItem& world) {
  Object& marker = world.Child("Star Marker");
  marker.SetSortingOrder(kMarkerOrder);
  for (const float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < kDashesPerSide; ++i) {
      // Dash centres run from 0.23 to 7.5 * 0.46 = 3.45 on either side, short of the end star at
      // 4.1. The half step keeps the spacing even across the middle, from -0.23 to 0.23.
      const float x = side * (static_cast<float>(i) + 0.5f) * kDashPitch;
      // Faint where it would glint through the tower's seams.
      const float alpha = std::abs(x) < kFloorSize.x / 2 ? 0.25f : 0.85f;
      marker.Child("Dash", Place::Center({x, 0}, {0.3f, 0.07f}))
          .Add<Image>("Art/HexaFall/dash.svg", theme::kAmber.WithAlpha(alpha));
    }
    Object& end = marker.Child("End", Place::Center({side * kMarkerStarX, 0}, Vec2(1.8f)));
    end.Add<Image>(Picture::Glow(), theme::kAmber.WithAlpha(0.35f));
    Image& star = theme::Sprite(end, "Star", Place::Center({0, 0.03f}, Vec2(0.8f)), theme::kGoldStar);
    // Starting at -8 * side and swinging to 8 * side makes the two ends mirror each other.
    star.SetRotation(-8 * side);
    ToAndFro(star.TweenRotation(star, 8 * side, 1.1f));
  }
  return marker;
}

void BuildInterface(HexaFallView& view, SceneItem& area) {
  // Nearly opaque, since the tower passes behind it.
  Image& plate =
      theme::Card(area, "Progress", Place::Top({0, -46}, {620, 112}), theme::kWell.WithAlpha(0.88f), 56);
  // Left blank, since the controller writes the level number when it starts.
  view.levelText = theme::Label(plate, "Level", Place::Left({166, 0}, {250, 80}), "", theme::Heading(50));
  for (int k = 0; k < kStarCount; ++k) {
    // Offsets of -262, -168 and -74 leave a gap of 14 between stars 80 wide.
    const Place place = Place::Right({-262 + 94 * k, 2}, Vec2(80));
    Image& socket = theme::Sprite(plate, "Star", place, theme::kGoldStar, theme::kMist.WithAlpha(0.4f));
    // The grey socket stays visible throughout. The lit star inside it has scale 0 until the
    // controller pops it up.
    socket.grey = true;
    view.starOns[k] = theme::Sprite(socket, "Lit", Place::Fill(-2), theme::kGoldStar).Obj();
    view.starOns[k]->SetScale(0);
  }
  view.advice = theme::Label(area, "Advice", Place::Top({0, -190}, {1000, 130}),
                             "Tap the blocks to bring the hexagon down,\nbut don't let it fall off",
                             theme::Wrapped(theme::Advice()))
                    .Obj();
}

void BuildScene() {
  const MinigameView& screen = BuildMinigameScene<HexaScreenManager>().View();
  Camera::Fit(Rect::Around(Vec2(0), kLeastView));
  Physics::SetGravity(kGravity);
  Physics::SetIterations(kVelocityIterations, kPositionIterations);

  // The sky has stars and clouds in place of the usual squares.
  screen.background->DestroyChildren();
  Object& world = *screen.world;
  BuildScenery(world);
  BuildFloor(world);

  HexaFallView view;
  view.hexanStartTrans = world.Child("Start");
  // The ball is a child of the start object, so moving that one object to the tower's top carries
  // the ball along, kBallRestHeight above it.
  view.hexan = view.hexanStartTrans->Child("Hexagon", Place::Center({0, kBallRestHeight})).Add<HexanBall>();
  // These are all built in the same place; the controller gives each its height once it knows the
  // tower's.
  for (auto& marker : view.starGroup) marker = BuildStarMarker(world);
  view.fxWin = world.Child("Win Effect").Add<Particles>(WinEffect());
  view.fxWin->SetSortingOrder(kEffectOrder);
  // The pool keeps this builder to make its effects. The width, 2 * 4.1 = 8.2, spans the line from
  // one end star to the other.
  view.fxDestroyLine = [](Object& root) {
    root.SetSortingOrder(kEffectOrder);
    root.Add<Particles>(StarLineEffect(2 * kMarkerStarX));
  };
  BuildInterface(view, *screen.playArea);
  screen.root->Add<HexaFallGameplayManager>(view);
}

}  // namespace

// The name comes from the same enum value that the controller passes to ChangeScene for a reload,
// so the two must stay in step.
void RegisterScene() { Stage::AddScene(std::string(NameOf(SceneGamePlay::HexaFall)), BuildScene); }

}  // namespace qm::hexa_fall
