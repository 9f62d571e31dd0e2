/*
 * Builds the puzzle's scene and ties its buttons to the game. RegisterScene gives BuildScene to
 * the stage under the scene's name. BuildScene then makes the minigame screen, fits the camera,
 * puts up the wall and gathers the parts that GameplayManager takes. The touch manager and the
 * subscriptions follow, because they need the game object to exist.
 */
#include "games/screw_puzzle/screw_puzzle_scene.h"

#include "games/screw_puzzle/progress.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "games/screw_puzzle/table/names.h"
#include "games/screw_puzzle/touch_manager.h"
#include "shell/shell.h"

namespace qm::ScrewPuzzle {
namespace {

// World units to a canvas unit.
constexpr float kUnit = 0.01f;
// World units added round the wall before the camera is fitted to it.
constexpr float kWallMargin = 0.3f;
constexpr Color kWallColor = Color::Rgb(0x1a1545);
// The rail is centred on the wall, so taking 0.6 off the width leaves 0.3 free at either end.
constexpr Vec2 kRailSize{kWallSize.x - 0.6f, 1.4f};
constexpr Color kRailColor = theme::kChrome.WithAlpha(0.26f);
constexpr float kHandHeight = 200;
// What the two priced buttons leave of the bottom bar.
constexpr Vec2 kRetrySize{128, 146};
// The bottom bar is full, so the test tool's button stands under the pause button, in line with the level
// field.
constexpr Vec2 kToggleUiAt{108, -240};

void BuildWall(SceneItem& world) {
  Object& wall = world.Child("Wall", Place::Center({0, 0}, kWallSize));
  wall.SetSorting({kWallDepth});
  wall.Add<Image>(theme::FramePicture(kWallColor, theme::kChrome, 44, 8, kUnit));
  // Sets the row of spare slots apart.
  wall.Child("Rail", Place::Center({0, kSpareRowY}, kRailSize))
      .Add<Image>(theme::FramePicture(kRailColor, kRailColor, 26, 2, kUnit));
}

// Returns the Home button instead of subscribing it, since the game that handles the click is
// created later.
Ref<ButtonCustom> BuildErrorView(SceneItem& root) {
  theme::Sprite(root, "Picture", Place::Center({0, 260}, {360, 360}), "Art/Result/frog_sad.svg");
  theme::Label(root, "Message", Place::Center({0, 0}, {820, 90}), "This level is unavailable",
               theme::Heading());
  return theme::TextButton(root, "Home", Place::Center({0, -190}, {420, 150}), "Home", theme::kGreen, "home");
}

void BuildScene() {
  MinigameViewOptions options;
  options.hint = true;
  options.powerUpIcon = art::kDestroyScrew;
  options.levelField = true;
  auto& screen = BuildMinigameScene<ScrewPinScreenManager>(options);
  const MinigameView& view = screen.View();
  Camera::Fit(Rect::Around({0, 0}, kWallSize).Grown(kWallMargin), view.PlayAreaOnScreen());
  BuildWall(*view.world);
  view.turnOffUIButton->SetPlace(Place::TopLeft(kToggleUiAt, Vec2(theme::kTouchSize)));

  GameplayView parts;
  parts.screen = screen;
  parts.hintPopup = Q4RPopups::CanvasPopup3().Child("Popup Hint").Add<HintPopup>();
  parts.hand = theme::Hand(*view.canvasTop, kHandHeight);
  parts.advice =
      view.world->Child("Advice", Place::Center({0, -6.2f}, {9, 0.8f})).Add<Text>("", theme::Advice(kUnit));
  parts.errorRoot = view.playArea->Child("Level Error", Place::Fill());
  const auto home = BuildErrorView(*parts.errorRoot);
  // Hidden before GameplayManager is added, so that nothing it shows while being created is
  // switched off again.
  parts.hand->SetActive(false);
  parts.advice->SetActive(false);
  parts.errorRoot->SetActive(false);

  auto& game = view.root->Add<GameplayManager>(parts);
  view.root->Add<TouchManager>(game);

  auto& retry =
      theme::IconButton(*view.bottomBar, "Retry", Place::Center({0, 0}, kRetrySize), "restart", theme::kSky);
  // Moves the button to the front of the bar's children, although it is added after the bar was
  // built.
  retry.SetSiblingIndex(0);
  // Decided once, while the scene is built, from the level that is current then.
  retry.SetActive(!IsTutorialLevel());
  retry.onClick.Subscribe(game, &GameplayManager::SkipBtn);
  home->onClick.Subscribe(game, &GameplayManager::OnHome);
  view.btnHint->onClick.Subscribe(game, &GameplayManager::OpenHint);
  view.btnPowerUpDestroyScrewPin->onClick.Subscribe(game, &GameplayManager::DestroyNail);
}

}  // namespace

void RegisterScene() { Stage::AddScene(std::string(NameOf(SceneGamePlay::ScrewPuzzle)), BuildScene); }

}  // namespace qm::ScrewPuzzle
