#include "games/one_stroke/one_stroke_scene.h"

#include "games/one_stroke/board/legend.h"
#include "games/one_stroke/editor/editor_scene.h"
#include "games/one_stroke/level_loader.h"
#include "games/one_stroke/one_stroke_screen_manager.h"
#include "shell/shell.h"

namespace qm::one_stroke {
namespace {

void BuildScene() {
  const MinigameView& view = BuildChapterScene<OneStrokeScreenManager>({.restartCounter = true}).View();
  Object& table = view.playArea->Child("Table", Place::Center({}, {1080, 1240}));
  table.Add<ScaleToFit>(1.15f);
  const BoardView board = BoardView::Build(table, {0, 70});
  auto& legend = table.Child("Legend", Place::BottomBand(80, 40)).Add<Legend>();

  // The restart button gives up some width to undo.
  const float height = view.restartRoot->Size().y;
  view.restartRoot->SetSize({330, height});
  auto& undo = theme::IconButton(*view.bottomBar, "Undo", Place::Center({}, {180, height}), "undo");
  undo.SetSiblingIndex(0);

  auto& game = view.root->Add<OneStrokeLevelLoader>(board, undo, theme::Hand(table, 200));
  game.LevelStarted.Subscribe(legend, &Legend::Explain);
  undo.onClick.Subscribe(game, &OneStrokeLevelLoader::undo);
  view.btnHint->onClick.Subscribe(game, &OneStrokeLevelLoader::hint);
}

}  // namespace

void RegisterScenes() {
  Stage::AddScene(std::string(NameOf(SceneGamePlay::OneStroke)), BuildScene);
  Stage::AddScene("OneStrokeEditor", BuildEditorScene);
}

}  // namespace qm::one_stroke
