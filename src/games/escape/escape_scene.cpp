/*
 * Registers the escape scene and lays it out when the stage builds it. The chapter screen is built
 * first and lends its table; the grid, the exit and the blocks' layer go on top, and the
 * references gathered along the way are handed to the controller, which fills them with a level.
 */
#include "games/escape/escape_scene.h"

#include "foundation/animations/to_and_fro.h"
#include "games/escape/game_controller.h"
#include "games/escape/level_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shell/shell.h"

namespace qm::escape {
namespace {

constexpr float kGridSize = 924;
constexpr float kRim = 26;
constexpr float kHoleWidth = 80;
constexpr float kHoleHeight = 154;

class EscapeScreenManager : public ChapterScreenManager {
 public:
  // playLevel is the way back from the chapter screen to the board: PlayGame passes the chapter
  // and level on to the controller's onReset.
  explicit EscapeScreenManager(const MinigameView& view)
      : ChapterScreenManager(view, {.saves = &DataGameInit::dataPlayerEscapeSave,
                                    .unlocked = &PlayerInfo::listEscapeChapterAvailable,
                                    .levelCount = UmLevelManager::GetSectionCount,
                                    .playLevel = UmLevelManager::PlayGame,
                                    .levelEvent = Q4RAnalyticsManager::PLAY_ESCAPE_LEVEL,
                                    .unlockEvent = Q4RAnalyticsManager::ESCAPE_UNLOCK_DIFFICULTY,
                                    .hintEvent = Q4RAnalyticsManager::CLICK_HINT_ESCAPE,
                                    .hintAdPlace = "reward_escape_hint"}) {}
};

void BuildCell(Object& cell) {
  cell.Child("Anchor", Place::Fill(4)).Add<Image>(theme::CellPicture(), theme::kCell);
}

// A gap in the well's right edge, between two posts, with a chevron that beckons outwards.
Object& BuildHole(Object& board) {
  // The grid's right edge lies 924 / 2 = 462 from its middle, so a centre at 502 makes the 80-wide
  // hole span 462 to 542 and touch the board.
  Object& hole =
      board.Child("Hole", Place::Center({(kGridSize + kHoleWidth) / 2, 0}, {kHoleWidth, kHoleHeight}));
  // An empty marker: the controller finds it by this name and takes its x as the board's edge when
  // the target slides out.
  hole.Child("left", Place::Left({0, 0}, {0, 0}));
  hole.Child("Gap", Place::Left({kRim / 2 + 1, 0}, {kRim + 2, kHoleHeight})).Add<Image>(theme::kWell);
  for (float side : {-1.0f, 1.0f}) {
    theme::Card(hole, "Post", Place::Left({kRim + 4, side * kHoleHeight / 2}, {44, 14}), theme::kCoral, 7);
  }
  Image& chevron = theme::Sprite(hole, "Chevron", Place::Left({kRim, 0}, {40, 60}), "Art/Escape/chevron.svg",
                                 theme::kCoral.Lighter(0.25f));
  ToAndFro(chevron.TweenX(chevron, kRim + 18, 0.7f));
  return hole;
}

void BuildScene() {
  const MinigameView& shell = BuildChapterScene<EscapeScreenManager>().View();
  // Smaller than the other puzzles' wells, to leave room for the exit.
  const PuzzleTable table = PuzzleTable::Build(shell, kGridSize + 2 * kRim);
  Object& board = table.well->Child("Grid", Place::Center({0, 0}, Vec2(kGridSize)));
  SetCaption(*table.caption, "Clear the way for the red block");

  BoardView view;
  view.group = board.Child("Cells", Place::Fill()).Add<GridLayout>(Vec2(0), 0);
  view.cellAnchorTemplate = BuildCell;
  view.hole = BuildHole(board);
  view.gameplayTransform = board.Child("Blocks", Place::Fill());
  view.Hand = table.hand;
  view.txtLoadingHint = theme::PriceTag(board, "Loading Hint", Place::Top({0, 100}, {440, 84}), "");
  view.loadingHintRoot = view.txtLoadingHint->Parent();
  view.loadingHintRoot->SetActive(false);

  // The controller takes its own copy of the view, so the fields have to be filled in before this
  // line.
  shell.btnHint->onClick.Subscribe(shell.root->Add<UmGameController>(view), &UmGameController::onTip);
}

}  // namespace

void RegisterScene() { Stage::AddScene(std::string(NameOf(SceneGamePlay::Escape)), BuildScene); }

}  // namespace qm::escape
