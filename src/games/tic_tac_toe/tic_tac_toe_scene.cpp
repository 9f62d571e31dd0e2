/*
 * Builds the Tic-Tac-Toe scene and wires its parts together. RegisterScene gives the stage
 * BuildScene under the scene's name. BuildScene passes one Views record through the builders,
 * which fill it with references to what they make; the components added afterwards receive those
 * references. The order of its steps therefore matters: a view has to be filled before it goes to
 * the component that uses it.
 */
#include "games/tic_tac_toe/tic_tac_toe_scene.h"

#include "engine/input/single_touch.h"
#include "games/tic_tac_toe/layout/layout.h"
#include "games/tic_tac_toe/match/powerups.h"
#include "games/tic_tac_toe/screens/game_select.h"
#include "games/tic_tac_toe/screens/screen_fit.h"
#include "games/tic_tac_toe/screens/screen_manager.h"

namespace qm::Noughtix {
namespace {

using namespace layout;

// The night ground, papered with faint marks, and reeds in the dark at its foot.
void BuildBackground(SceneView& view) {
  Object& ground = *Stage::Find("Backdrop");
  ground.DestroyChildren();
  view.Bg = ground.Get<Image>();
  view.SpriteBg = {Gradient{{0, theme::kNightTop.Lighter(0.03f)}, {1, theme::kNightBottom}},
                   Gradient{{0, theme::kNightTop}, {1, theme::kNightBottom}}};

  Object& paper = ground.Child("Marks", Place::Fill());
  const auto buildMark = [](Object& mark) { mark.Add<Image>(Color::White(0.03f)); };
  // Only the spacing is settled here: BGGenerator::Resize writes the cell size and the column
  // count. The generator looks up the layout and the pooler on its own object, so the three belong
  // together on the paper.
  paper.Add<GridLayout>(Vec2(0), 0, LayoutStyle{.spacing = 60});
  // The pool starts with no copies and may expand, so it grows to as many marks as the screen
  // needs.
  paper.Add<Pooling::ObjectPooler>(Pooling::PooledObject{0, "Mark", buildMark, true}, paper);
  paper
      .Add<BGGenerator>(
          std::vector<Picture>{"Art/TicTacToe/cross_plain.svg", "Art/TicTacToe/nought_plain.svg"})
      .ImagesPerWidth = 6;

  Image& shade = ground.Child("Shade", Place::BottomBand(600)).Add<Image>(theme::kWell.WithAlpha(0.5f));
  shade.bottomColor = theme::kWell.WithAlpha(0);
  // The gradient runs from half-opaque at the top to clear at the bottom. The flip turns it over,
  // so that the dark end lies at the foot of the screen.
  shade.SetScale({1, -1});
  view.BgBlack = shade.Obj();

  view.IconTree = ground.Child("Reeds", Place::Fill());
  for (float side : {0.0f, 1.0f}) {
    // 1 at the left edge (side 0) and -1 at the right (side 1). It moves the reeds 70 units in
    // from either edge and mirrors the right-hand picture.
    const float inwards = 1 - 2 * side;
    theme::Sprite(*view.IconTree, "Reeds", Place::At({side, 0}, {inwards * 70, 190}, {360, 390}),
                  "Art/TicTacToe/reeds.svg", theme::kChrome.Darker(0.45f))
        .SetScale({inwards, 1});
  }
}

void BuildTopBar(SceneView& view) {
  Object& top = Canvases::Get(CanvasKind::TopUI).Child("Page", Place::Fill());
  top.Add<SafeArea>();
  view.currencyRoot = theme::CoinBar(top).Obj();
  view.turnOffUIButton =
      Juicy(theme::IconButton(top, "Hide UI", Place::BottomLeft({90, 90}, {110, 116}), "eye"));
  // The coin bar is listed here as well, so that the developer's button fades it with the rest of
  // the match's UI.
  view.uiGameplayRoot.push_back(view.currencyRoot);
}

void WireSelectScreen(const Views& views, TTTGameMode& gameMode) {
  const SelectView& view = views.select;
  auto& select = gameMode.Add<TicTacToeGameSelect>(gameMode, *view.BoardSelector);
  view.StartAIGameButton->clicked.Subscribe(select, &TicTacToeGameSelect::StartAIGame);
  view.StartLocalGameButton->clicked.Subscribe(select, &TicTacToeGameSelect::StartLocalGame);
  view.OpenMultiplayerButton->clicked.Subscribe(select, &TicTacToeGameSelect::StartOnlineGame);
  view.BackButton->clicked.Subscribe(select, &TicTacToeGameSelect::Back);
  // The back button has two subscribers: the selection's own Back, and the change to the home
  // scene.
  view.BackButton->clicked.Subscribe(TicTacToeScreenManager::OnBackHome);
  views.match.OptionsButton->clicked.Subscribe(TicTacToeScreenManager::OnSettings);
}

void BuildScene() {
  theme::SetUpScene();
  Object& root = Stage::Root("Tic-Tac-Toe");
  Views views;
  views.match.ModeManager = root.Add<GameModeManager>();

  BuildBackground(views.scene);
  BuildTopBar(views.scene);
  GameScreen& select = BuildSelectScreen(views);
  GameScreen& game = BuildGameScreen(views);
  GameScreen& end = BuildEndScreen(views);
  BuildLoadingScreen(views);
  BuildConnectionLostScreen(views);

  root.Add<SingleTouch>();
  root.Add<PerformanceManager>();
  root.Add<OnlineManager>();
  // The constructor takes the screens in this order: choice of a match, game, end.
  root.Add<ScreenManager>(select, game, end);
  views.match.WinVisualizer = root.Add<TTTWinVisualizer>(views.end);
  auto& gameMode = root.Add<TTTGameMode>(views.match);
  // The powerups are part of the view that the game mode is built from, so their link back to it
  // can be set only once it exists.
  views.match.Powerups->GameMode = gameMode;
  // The manager keeps its own copy of the SceneView. Whatever a builder put into views.scene after
  // this line would not reach it.
  root.Add<TicTacToeScreenManager>(views.scene, gameMode);
  WireSelectScreen(views, gameMode);
}

}  // namespace

void RegisterScene() {
  OnlineSettings::Load();  // a faulty setting stops the start, not a match
  Stage::AddScene(std::string(NameOf(SceneGamePlay::TicTacToe)), BuildScene);
}

}  // namespace qm::Noughtix
