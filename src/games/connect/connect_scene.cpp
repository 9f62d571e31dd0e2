#include "games/connect/connect_scene.h"

#include "games/connect/connect_screen_manager.h"
#include "games/connect/flow_game_controller.h"
#include "shell/shell.h"

namespace qm::connect {
namespace {

// The jump search measures in whole world units, so even the cells of a 9x9 grid lie over two of them apart.
constexpr float kCanvasUnitsPerWorldUnit = 48;
constexpr float kGridSide = 996;
constexpr float kWellPadding = 22;

void BuildScene() {
  const float canvasHeight = std::max(Canvas::kReferenceSize.y, Canvas::kReferenceSize.x / Screen::Aspect());
  Camera::SetSize(canvasHeight / kCanvasUnitsPerWorldUnit / 2);

  const MinigameView& view = BuildChapterScene<ConnectScreenManager>().View();
  Object& table = view.playArea->Child("Table", Place::Center({}, {1080, 1240}));
  table.Add<ScaleToFit>(1.15f);
  auto& well = theme::Well(table, "Board", Place::Center({0, 70}, Vec2(kGridSide + 2 * kWellPadding)));
  auto& board = well.Child("Grid", Place::Center({}, Vec2(kGridSide))).Add<FlowBoard>();
  theme::Label(table, "Legend", Place::BottomBand(80, 40), "Join the pairs and fill every cell",
               theme::Heading(42, theme::kMist));

  HandTutorial& hand = theme::Hand(table, 200);
  hand.SetSortingOrder(table.GetSorting().order + 2);  // Above the dots.
  auto& game = view.root->Add<FlowGameController>(board, hand);
  view.btnHint->onClick.Subscribe(game, &FlowGameController::onHint);
}

}  // namespace

void RegisterScene() { Stage::AddScene(std::string(NameOf(SceneGamePlay::Connect)), BuildScene); }

}  // namespace qm::connect
