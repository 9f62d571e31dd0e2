/*
 * Builds the playable scene and registers it along with the editor's. The chapter screen comes
 * first, then the table in its view, the board in the table's well, and last the loader, which
 * needs the board, the undo button and the hand. Only then are the caption and the buttons wired
 * to the loader.
 */
#include "games/one_stroke/one_stroke_scene.h"

#include "games/one_stroke/board/legend.h"
#include "games/one_stroke/editor/editor_scene.h"
#include "games/one_stroke/level_loader.h"
#include "games/one_stroke/one_stroke_screen_manager.h"
#include "shell/shell.h"

namespace qm::one_stroke {
namespace {

constexpr float kRestartWidth = 330;
constexpr float kUndoWidth = 180;
constexpr float kPegSize = 24;

// A faint pegboard under the figure, where the other puzzles have their cells.
void AddPegs(const BoardView& board) {
  Object& pegs = board.root->Child("Pegs");
  pegs.SetSiblingIndex(0);
  for (int node = 0; node < kGridSide * kGridSide; ++node) {
    pegs.Child("Peg", Place::Center(board.area.getNodePosition(node), Vec2(kPegSize)))
        .Add<Image>(Picture::RoundedRect(kPegSize / 2), theme::kCell.Lighter(0.04f));
  }
}

void BuildScene() {
  const MinigameView& view = BuildChapterScene<OneStrokeScreenManager>({.restartCounter = true}).View();
  const PuzzleTable table = PuzzleTable::Build(view);

  // The restart button gives up some width to undo.
  const float height = view.restartRoot->Size().y;
  // Only the width changes; the height was read first so that undo can be made equally tall.
  view.restartRoot->SetSize({kRestartWidth, height});
  auto& undo = theme::IconButton(*view.bottomBar, "Undo", Place::Center({}, {kUndoWidth, height}), "undo");
  undo.SetSiblingIndex(0);

  const BoardView board = BoardView::Build(*table.well);
  AddPegs(board);
  auto& game = view.root->Add<OneStrokeLevelLoader>(board, undo, table.hand);
  // The lambda copies the table because it can run after BuildScene has returned and its locals
  // are gone.
  game.LevelStarted.Subscribe(*table.caption,
                              [table](const Stroke& stroke) { ExplainFigure(*table.caption, stroke); });
  undo.onClick.Subscribe(game, &OneStrokeLevelLoader::undo);
  view.btnHint->onClick.Subscribe(game, &OneStrokeLevelLoader::hint);
}

}  // namespace

void RegisterScene() {
  Stage::AddScene(std::string(NameOf(SceneGamePlay::OneStroke)), BuildScene);
  Stage::AddScene("OneStrokeEditor", BuildEditorScene);
}

}  // namespace qm::one_stroke
