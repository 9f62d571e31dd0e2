#include "games/connect/connect_scene.h"

#include "games/connect/connect_screen_manager.h"
#include "games/connect/flow_game_controller.h"
#include "shell/shell.h"

namespace qm::connect {
namespace {

// The jump search measures in whole world units, so even the cells of a 9x9 grid lie over two of them apart.
constexpr float kCanvasUnitsPerWorldUnit = 48;
constexpr float kWellPadding = 22;

void BuildScene() {
  const float canvasHeight = std::max(Canvas::kReferenceSize.y, Canvas::kReferenceSize.x / Screen::Aspect());
  Camera::SetSize(canvasHeight / kCanvasUnitsPerWorldUnit / 2);

  const MinigameView& view = BuildChapterScene<ConnectScreenManager>().View();
  const PuzzleTable table = PuzzleTable::Build(view);
  const Vec2 gridSize(PuzzleTable::kWellSide - 2 * kWellPadding);
  auto& board = table.well->Child("Grid", Place::Center({}, gridSize)).Add<FlowBoard>();
  SetCaption(*table.caption, "Join the pairs and fill every cell");

  auto& game = view.root->Add<FlowGameController>(board, table.hand);
  view.btnHint->onClick.Subscribe(game, &FlowGameController::onHint);
}

}  // namespace

void RegisterScene() { Stage::AddScene(std::string(NameOf(SceneGamePlay::Connect)), BuildScene); }

}  // namespace qm::connect
