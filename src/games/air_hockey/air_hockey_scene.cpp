/*
 * Registers the air hockey scene and builds it: the table's canvas and board, the managers, the
 * scoreboard and the mode menu with its small demonstration. The managers are added to the view's
 * root, and the menu's two buttons call GameManager, which starts the match. The table itself is
 * built later by GamePlayScreenController, under the "Match" object made here.
 */
#include "games/air_hockey/air_hockey_scene.h"

#include "foundation/foundation.h"
#include "games/air_hockey/air_hockey_screen.h"
#include "games/air_hockey/match/game_manager.h"
#include "games/air_hockey/match/game_play_screen_controller.h"
#include "games/air_hockey/match/general_data_manager.h"
#include "games/air_hockey/view/demo_rally.h"

namespace qm::AirHockey {
namespace {

// How much of a tablet's extra width goes to the table; all of it would make the table nearly square.
constexpr float kWideScreenMatch = 0.4f;
constexpr Vec2 kMenuSize{1080, 1640};
constexpr Vec2 kModeButtonSize{760, 180};
// Canvas units to a table unit.
constexpr float kDemoScale = 96;
// On a tall screen the demonstration grows until it fills the width.
constexpr float kDemoHeight = 1020;
constexpr float kMostDemoGrowth = 1.28f;

Object& BuildTableCanvas() {
  Object& canvas = Canvas::Create("Canvas Table");
  // Wider than the reference shape means a tablet-like screen. Any other screen gets a match of 0.
  const bool wide = Screen::Aspect() > Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
  canvas.Get<Canvas>()->SetMatch(wide ? kWideScreenMatch : 0);
  return canvas;
}

void BuildMenu(SceneItem& area, GameManager& game) {
  // The canvas height at the reference width, less the reference height. It is negative on wide
  // screens, where the clamp below keeps the growth at 1. A spare height of 204 gives 1 + 204 /
  // 1020 = 1.2, and the menu becomes 204 units taller.
  const float spareHeight = Canvas::kReferenceSize.x / Screen::Aspect() - Canvas::kReferenceSize.y;
  const float growth = std::clamp(1 + spareHeight / kDemoHeight, 1.0f, kMostDemoGrowth);
  Object& menu = area.Child("Modes", Place::Center({0, 20}, kMenuSize + Vec2(0, (growth - 1) * kDemoHeight)));
  // The demonstration is placed by its centre, so it goes down by half its grown height: 510 units
  // at a growth of 1.
  Object& demo = menu.Child("Demo", Place::Top({0, -growth * kDemoHeight / 2}, {0, 0}));
  demo.SetScale(kDemoScale * growth);
  demo.SetRotation(-7);
  demo.Add<DemoRally>();

  const std::string rule = "First to " + std::to_string(GamePlayScreenController::GoalsToWin) + " goals wins";
  theme::Label(menu, "Rule", Place::Bottom({0, 520}, {900, 70}), rule, theme::Advice());
  theme::TextButton(menu, "Bot", Place::Bottom({0, 355}, kModeButtonSize), "Play vs Bot", theme::kGreen,
                    "robot")
      .onClick.Subscribe(game, &GameManager::OnShowMode);
  theme::TextButton(menu, "Two Players", Place::Bottom({0, 140}, kModeButtonSize), "2 Players", theme::kSky,
                    "people")
      .onClick.Subscribe(game, &GameManager::OnPlayerVsPlayer);
}

void BuildScene() {
  auto& screen = BuildMinigameScene<AirHockeyScreenManager>({.coinBar = false});
  const MinigameView& view = screen.View();
  Object& board = view.world->Child("Board");
  view.root->Add<GeneralDataManager>();
  auto& game = view.root->Add<GameManager>(BuildTableCanvas(), board);
  // "Match" is a child of the board, so the scale that GameManager gives the board reaches the
  // table too.
  view.root->Add<GamePlayScreenController>(board.Child("Match"));
  view.topBar->Child("Scoreboard", Place::Fill()).Add<AirHockeyUIManager>();
  // The buttons subscribe to the GameManager, which therefore has to exist by now.
  BuildMenu(*view.menuArea, game);
  screen.ShowMenuView();
}

}  // namespace

void RegisterScene() { Stage::AddScene(std::string(NameOf(SceneGamePlay::AirHockey)), BuildScene); }

}  // namespace qm::AirHockey
