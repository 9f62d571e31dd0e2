/*
 * Builds the pool scene and wires its parts together. The top bar comes first, because the camera
 * is fitted below it to the table, the side column and the caption. The game component then
 * receives the table, rack, spares and aim that the helpers return. AddAim must run before
 * AddPower, since the power slider copies the aim and its cue out of the game when it is
 * constructed.
 */
#include "games/pool/pool_scene.h"

#include <fmt/format.h>

#include "foundation/foundation.h"
#include "games/pool/rules/table_plan.h"
#include "games/pool/table/names.h"
#include "games/pool/table/table_view.h"
#include "games/pool/ui/pool_screen.h"

namespace qm::pool {
namespace {

constexpr int kSpareBalls = 6;
constexpr float kSpareScale = 0.9f;
// In sizes of the scaled ball, centre to centre. The sockets use it directly and PELives gets the
// same number, so that balls and sockets line up.
constexpr float kSpareSpacing = 1.22f;
constexpr float kSpareSpeed = 22;
constexpr float kRackJitter = 0.2f;

// The cue ball's speed for a power of 1; half a pull gives 37.5.
constexpr float kFullPowerSpeed = 75;
constexpr float kSliderReturnSpeed = 4;
// In power a second: a strike from full power takes 1 / 9, about 0.11 seconds, and one from half
// power half as long.
constexpr float kStrikeSpeed = 9;
constexpr float kCuePull = 3.5f;
constexpr Vec2 kCueSize{0.8f, 14};
// Between the cue's tip and the ball at rest; a full pull widens it to 0.3 + 3.5 = 3.8.
constexpr float kCueGap = 0.3f;
constexpr float kDeadZoneRadius = 0.9f;

// The column beside the table and the caption stand in the world, so that they are fitted to the
// screen with the table, but are measured in about canvas units.
constexpr float kUnit = 1.0f / 55;
// In the world this is 124 / 55, about 2.25 units.
constexpr float kColumnWidth = 124;
constexpr float kColumnGap = 20;
constexpr float kSparesHeight = 490;
constexpr float kCaptionHeight = 126;
// Fractions of the screen.
constexpr float kSideMargin = 0.028f;
constexpr float kBottomMargin = 0.008f;
constexpr float kTallAspect = 0.5f;

// The cue mostly reaches over the foot of the table. Where the screen goes on below that, it would come out
// behind the caption, so a tall screen has the caption on top.
bool CaptionIsAbove() { return Screen::Aspect() < kTallAspect; }

// Covers the table and the column, and fits the camera to them and the caption.
Object& AddSurround(const Object& topBar) {
  Rect extent = kBed.Grown(kRailWidth);
  // The column is added on the right only, so the surround's centre lies to the right of the
  // table's.
  extent.max.x += (kColumnGap + kColumnWidth) * kUnit;
  const Vec2 caption(0, kCaptionHeight * kUnit);
  // The caption widens the area the camera shows but not the surround, so its plate has to be
  // placed outside the surround's edge.
  const Rect shown =
      CaptionIsAbove() ? Rect{extent.min, extent.max + caption} : Rect{extent.min - caption, extent.max};
  const Vec2 safeBottom = Screen::SafeArea().min / Screen::Size() + Vec2(0, kBottomMargin);
  // A tenth of the way up the bar, so the fitted area may reach slightly into it. Like the lower
  // corner, it is a fraction of the screen.
  const Vec2 barBottom = Camera::WorldToScreen(topBar.WorldRect().At({1, 0.1f})) / Screen::Size();
  Camera::Fit(shown, {safeBottom + Vec2(kSideMargin, 0), barBottom - Vec2(kSideMargin, 0)});
  // Dividing the size by kUnit and scaling by it cancel out: the surround covers the same world
  // area, while its children are laid out in canvas units.
  Object& surround = Stage::Root("Surround", Place::Center(extent.Center(), extent.Size() / kUnit));
  surround.SetScale(kUnit);
  return surround;
}

PEBalls& AddRack(const Ref<TableSounds>& sounds) {
  auto& rack = Stage::Root("Balls", Place::Center(kFootSpot)).Add<PEBalls>();
  rack.radius = kRackJitter;
  for (const RackPlace& place : Rack()) {
    // The place is captured by value, because the rack keeps these functions after the list being
    // looped over is gone.
    rack.balls.emplace_back([place, sounds](Object& ball) {
      ball.SetName(fmt::format("Ball {}", place.number));
      ball.SetPosition(place.position);
      ball.Add<PEBall>(place.number, sounds);
    });
  }
  return rack;
}

PELives& AddSpares(Object& surround, const Ref<TableSounds>& sounds) {
  constexpr float kFirstSocket = -134;
  // The spare ball's diameter in canvas units: a radius of 0.5 would give 2 * 0.5 * 0.9 * 55 =
  // 49.5.
  const float ballSize = 2 * kBallRadius * kSpareScale / kUnit;
  Image& tray =
      theme::Well(surround, "Spares",
                  Place::TopRight(-Vec2(kColumnWidth, kSparesHeight) / 2.0f, {kColumnWidth, kSparesHeight}));
  theme::Sprite(tray, "Heart", Place::Top({0, -62}, Vec2(64)), theme::Icon("heart"), theme::kCoral);
  for (int i = 0; i < kSpareBalls; ++i) {
    // Each socket is one spacing below the last: with a ball size of 50 they would lie at -134,
    // -195, -256 and so on.
    const float y = kFirstSocket - static_cast<float>(i) * ballSize * kSpareSpacing;
    theme::Sprite(tray, "Socket", Place::Top({0, y}, Vec2(ballSize - 4)), Picture::Disc(), theme::kCell);
  }

  // The sockets share one name, and the row of spares has to start at the top one, so this relies
  // on Find returning the first.
  auto& lives = Stage::Root("Lives", Place::Center(tray.Find("Socket")->WorldPosition())).Add<PELives>();
  lives.ballTemplate = [sounds](Object& ball) {
    // A trigger, so that a spare pushes nothing; the game makes it solid once it has rolled into
    // play.
    ball.Add<PEBall>(kCueBallNumber, sounds).Shape().SetTrigger();
  };
  lives.count = kSpareBalls;
  lives.scale = kSpareScale;
  lives.offset = kSpareSpacing;
  return lives;
}

PERotate& AddAim() {
  // The prediction sees the pockets, so a ghost in a pocket warns of a foul.
  auto& prediction = Stage::Root("Prediction").Add<PEPrediction>(kBallRadius, Layers::Mask({kCueBall}));
  prediction.SetSortingOrder(order::kPrediction);

  Object& aim = Stage::Root("Aim");
  aim.SetSortingOrder(order::kCue);
  // Fully transparent, but its width matters: PERotate takes half of it as the radius of the dead
  // zone.
  auto& tooClose = aim.Child("Too Close", Place::Center({0, 0}, Vec2(2 * kDeadZoneRadius)))
                       .Add<Image>(Picture::Disc(), Color::White(0));
  // The picture is placed by its centre, so half its length is part of the distance: with a ball
  // radius of 0.5 it is 7 + 0.5 + 0.3 = 7.8 below the ball.
  Object& stick = aim.Child("Cue", Place::Center({0, -(kCueSize.y / 2 + kBallRadius + kCueGap)}, kCueSize));
  stick.Add<Image>("Art/Pool/cue.svg");
  auto& cue = stick.Add<PECue>(kBallRadius);
  cue.moveDistance = kCuePull;
  cue.speed = kStrikeSpeed;
  return aim.Add<PERotate>(prediction, cue, tooClose);
}

PECueForce& AddPower(Object& surround, PEGamePlay& game) {
  constexpr Vec2 kHandleSize{kColumnWidth - 12, 124};
  // Half the handle and 8 more, 70 in all, stay free at each end of the track, so the handle
  // remains inside the well at no power and at full power.
  constexpr float kEndRoom = kHandleSize.y / 2 + 8;
  constexpr int kNotches = 10;
  // Whatever the spares and the gap leave of the column: a surround 1500 high would give 990.
  const float height = surround.Size().y - kSparesHeight - kColumnGap;
  Image& well = theme::Well(surround, "Power",
                            Place::BottomRight({-kColumnWidth / 2, height / 2}, {kColumnWidth, height}));
  well.SetLayer(Layers::kUi);
  well.SetSortingOrder(order::kControls);

  Object& track = well.Child("Track", Place::Fill({0, kEndRoom, 0, kEndRoom}));
  // Pointers pass through the track and its handle to the well, where PECueForce handles them.
  track.SetGroupBlocksPointers(false);
  const Place bar = Place::Fill({42, 0, 42, 0});
  theme::Card(track, "Groove", bar, theme::kCell, 20);
  Image& fill = theme::Card(track, "Fill", bar, Color::Rgb(0xffe14d), 20);
  fill.bottomColor = Color::Rgb(0xff3d3d);
  // Running from 1 to 9 marks the tenths between the ends and puts no notch on the ends
  // themselves.
  for (int i = 1; i < kNotches; ++i) {
    for (const float side : {-38.0f, 38.0f}) {
      theme::Card(track, "Notch", Place::At({0.5f, static_cast<float>(i) / kNotches}, {side, 0}, {14, 6}),
                  theme::kChrome, 3);
    }
  }
  theme::Sprite(track, "Bolt", Place::Bottom({0, -32}, Vec2(50)), theme::Icon("bolt"), theme::kAmber);
  Image& handle = theme::Slab(track, "Handle", Place::Center({0, 0}, kHandleSize), theme::kGreen);
  theme::Sprite(handle, "Arrow", Place::Center({0, 4}, Vec2(68)), theme::Icon("arrow")).SetRotation(-90);

  auto& slider = track.Add<Slider>(
      Slider::Parts{.handle = handle.Obj(), .fill = fill, .direction = FillMode::TopToBottom});
  auto& power = well.Add<PECueForce>(slider, game);
  power.speed = kSliderReturnSpeed;
  power.force = kFullPowerSpeed;
  return power;
}

// On a solid plate, since the cue often passes behind it.
Text& AddCaption(Object& surround) {
  constexpr float kPlateHeight = 84;
  // Negative, 10 - 126 = -116, which moves the plate out of the surround into the strip
  // AddSurround kept for it.
  constexpr float kOutset = 10 - kCaptionHeight;
  Object& plate = surround.Child("Caption", CaptionIsAbove() ? Place::TopBand(kPlateHeight, kOutset)
                                                             : Place::BottomBand(kPlateHeight, kOutset));
  plate.Add<Image>(theme::FramePicture(theme::kWell, theme::kCell, kPlateHeight / 2, 4));
  plate.SetSortingOrder(order::kControls);
  return theme::Label(plate, "Label", Place::Fill({36, 0, 36, 0}), "", theme::Advice());
}

Text& AddBallCount(Object& topBar) {
  constexpr Vec2 kSize{250, 88};
  constexpr int kEightBall = 8;
  Image& pill = theme::Card(topBar, "Balls Left", Place::Right({-theme::kMargin - kSize.x / 2, 0}, kSize),
                            theme::kWell.WithAlpha(0.55f), kSize.y / 2);
  theme::Sprite(pill, "Edge", Place::Left({kSize.y / 2 - 4, 0}, Vec2(kSize.y + 4)), Picture::Disc(),
                theme::kMist);
  // The face gets its size from the scale, 88 - 4 = 84, not from its place; the disc behind it is
  // 88 + 4 = 92 wide.
  pill.Child("Ball", Place::Left({kSize.y / 2 - 4, 0}, Vec2(0)))
      .Add<BallFace>(kEightBall)
      .SetScale(kSize.y - 4);
  return theme::Label(pill, "Count", Place::Fill({kSize.y + 6, 0, 20, 0}), "", theme::Heading(42));
}

void BuildScene() {
  const auto frame = theme::SetUpScene();
  const auto bar = theme::TopBar(frame.top, "Pool", "home");
  bar.button.onClick.Subscribe([] { Scenes::ChangeScene(SceneName::Home); });
  Object& surround = AddSurround(bar.root);

  Object& root = Stage::Root("Game");
  auto& sounds = root.Add<TableSounds>();
  auto& game = root.Add<PEGamePlay>();
  // OnEnable reads the pockets and OnStart restarts the balls, lives and aim, so these fields must
  // be set before either runs.
  game.pockets = BuildTable();
  game.balls = AddRack(sounds);
  game.lives = AddSpares(surround, sounds);
  game.rotate = AddAim();
  game.lifeBallSpeed = kSpareSpeed;
  game.startPosition = kHeadSpot;
  PECueForce& power = AddPower(surround, game);

  Text& caption = AddCaption(surround);
  HandTutorial& hand = theme::Hand(surround, 170);
  // One above the controls, so that neither the power slider nor the caption covers the hand.
  hand.SetSortingOrder(order::kControls + 1);
  root.Add<PoolScreen>(PoolScreen::View{AddBallCount(bar.root), caption, hand, power.Find("Handle")}, power);
}

}  // namespace

void RegisterScene() { Stage::AddScene("Pool", BuildScene); }

}  // namespace qm::pool
