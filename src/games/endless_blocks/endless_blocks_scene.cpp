/*
 * Assembles the scene from code and registers it with the stage under its name. The builders
 * create the score panel, the tutorial banner, the board and the tray, and note the pieces that
 * change during play in one Parts record. The components that run the game come last, because
 * GamePlay needs the board and tray, and BlockEndlessUIManager the completed record.
 */
#include "games/endless_blocks/endless_blocks_scene.h"

#include <fmt/format.h>

#include "engine/input/single_touch.h"
#include "foundation/theme/theme.h"
#include "games/endless_blocks/game_play.h"
#include "games/endless_blocks/input_manager.h"
#include "games/endless_blocks/tray/block_shapes_controller.h"
#include "games/endless_blocks/ui/block_endless_screen_manager.h"
#include "games/endless_blocks/ui/block_endless_ui_manager.h"
#include "shell/home/home_manager.h"

namespace qm::Quarnel {
namespace {

// In canvas units, from the middle of the play area.
constexpr float kFrameWidth = 1016;
// With the sizes below, the score panel spans 640 to 840, the board frame -404 to 612 and the tray
// -812 to -432, which leaves 28 between neighbours. Moving or resizing one means checking the
// others.
constexpr Vec2 kScoreCenter{0, 740};
constexpr Vec2 kScoreSize{kFrameWidth, 200};
constexpr Vec2 kBoardCenter{0, 104};
constexpr Vec2 kTrayCenter{0, -622};
constexpr Vec2 kTraySize{kFrameWidth, 380};
constexpr int kSlotCount = 3;
constexpr float kHandHeight = 200;

// Board and shapes have units of their own, in which the board is 835 wide.
constexpr float kBoardScale = 1.16f;

// Lighter than the cells, so that it draws the grid between them.
constexpr Color kBoardGround = Color::Rgb(0x2b2370);

// One world unit, by which a shape rides above the finger, is this many canvas units on every screen.
constexpr float kCanvasUnitsPerWorldUnit = 192;

// The size is divided by the scale that is then applied, so the object still takes up `size`
// canvas units while its children are measured in board units. The tray's 1016 become about 876.
Object& InBoardUnits(Object& parent, std::string name, Vec2 center, Vec2 size) {
  Object& object = parent.Child(std::move(name), Place::Center(center, size / kBoardScale));
  object.SetScale(kBoardScale);
  return object;
}

void BuildScorePanel(Object& parent, BlockEndlessUIManager::Parts& parts) {
  Image& panel = theme::Tray(parent, "Score Panel", Place::Center(kScoreCenter, kScoreSize));
  // The labels start out blank; the references kept in `parts` are how their text is set later.
  parts.txtScoreProgress = theme::Label(panel, "Score", Place::TopLeft({260, -62}, {440, 80}), "",
                                        theme::Aligned(theme::Heading(68), Align::Left));
  parts.txtHighScore = theme::Label(panel, "Best", Place::TopRight({-310, -66}, {400, 60}), "",
                                    theme::Aligned(theme::Heading(42, theme::kAmber), Align::Right));
  theme::Sprite(panel, "Crown", Place::TopRight({-68, -62}, Vec2(64)), "Art/Result/crown.svg");

  Image& fill = theme::ProgressBar(panel, "Milestone Bar", Place::BottomLeft({410, 56}, {740, 56}));
  parts.scoreSlider = fill.Add<Slider>(Slider::Parts{.fill = fill});
  // The slider only displays progress, so the player must not be able to drag it.
  parts.scoreSlider->interactable = false;
  TextStyle goal = theme::Aligned(theme::Heading(38), Align::Right);
  goal.outline = theme::kNightBottom;  // The fill passes under it.
  goal.outlineWidth = 0.08f;
  parts.txtMilestone = theme::Label(panel, "Milestone", Place::BottomLeft({640, 56}, {230, 56}), "", goal);
  parts.txtReward = theme::Label(panel, "Reward", Place::BottomRight({-170, 56}, {120, 60}), "",
                                 theme::Aligned(theme::Heading(42), Align::Right));
  theme::Sprite(panel, "Coin", Place::BottomRight({-68, 56}, Vec2(64)), theme::kCoin);
}

void BuildTutorialBanner(Object& parent, BlockEndlessUIManager::Parts& parts) {
  // Has the same place and size as the score panel, and so covers it exactly.
  Image& cover =
      theme::Card(parent, "Tutorial Banner", Place::Center(kScoreCenter, kScoreSize), theme::kPanel);
  cover.Add<Blocker>();
  // The frog and the instruction are children of this card and come and go with it.
  parts.blockUI = cover.Obj();
  theme::Sprite(cover, "Frog", Place::Left({120, 0}, {190, 165}), "Art/Result/frog_happy.svg");
  parts.txtInstruction =
      theme::Label(cover, "Instruction", Place::Fill({230, 20, 40, 20}), "", theme::Ink(58));
}

BlockShapesController& BuildTray(Object& group, Object& managers) {
  Object& tray = InBoardUnits(group, "Tray", kTrayCenter, kTraySize);
  // The tray's size is already in board units here, so each of the three slots is about 292 wide.
  const Vec2 slotSize = tray.Size() / Vec2(kSlotCount, 1);
  std::vector<Ref<ShapeContainer>> slots;
  for (int i = 0; i < kSlotCount; ++i) {
    // Slot centres lie 0.5, 1.5 and 2.5 slot widths from the left edge.
    const Place place = Place::Left({(i + 0.5f) * slotSize.x, 0}, slotSize);
    slots.emplace_back(tray.Child(fmt::format("Slot {}", i), place).Add<ShapeContainer>());
  }
  // The controller sits with the other managers, not on the tray that holds its slots.
  return managers.Add<BlockShapesController>(std::move(slots));
}

void BuildScene() {
  const MinigameView& view = BuildMinigameScene<BlockEndlessScreenManager>().View();
  // The camera's size is half the view's height in world units: a canvas 1920 high gives 960 / 192
  // = 5.
  Camera::SetSize(view.gameplayRoot->GetInParents<Canvas>()->Size().y / 2 / kCanvasUnitsPerWorldUnit);
  view.txtChapter->SetText("Endless");

  BlockEndlessUIManager::Parts parts;
  BuildScorePanel(*view.playArea, parts);
  BuildTutorialBanner(*view.playArea, parts);

  Object& group = view.playArea->Child("Gameplay");
  // Board, tray, effects and hand share this group, while the score panel and the banner stay
  // outside it.
  parts.groupGamePlay = group;
  group.Child("Board Frame", Place::Center(kBoardCenter, Vec2(kFrameWidth)))
      .Add<Image>(theme::FramePicture(kBoardGround, theme::kChrome, theme::kSlabRadius, 8));
  theme::Tray(group, "Tray Frame", Place::Center(kTrayCenter, kTraySize));
  // The board needs no size of its own, since its cells are placed around its centre.
  auto& board =
      InBoardUnits(group, "Board", kBoardCenter, {}).Add<BoardGenerator>("Art/BlockEndless/cell.svg");
  parts.fxParent = group.Child("Effects", Place::Center(kBoardCenter, Vec2(kFrameWidth)));
  auto& tray = BuildTray(group, *view.root);

  HandTutorial& hand = theme::Hand(group, kHandHeight);
  // A third of the tray's width to the left of its middle is the centre of the first slot.
  hand.SetPosition(kTrayCenter - Vec2(kTraySize.x / kSlotCount, 0));
  hand.SetActive(false);
  parts.handTutorial = hand.Obj();

  view.root->Add<SingleTouch>();
  view.root->Add<GamePlay>(board, tray);
  // `parts` has to be complete by now, the hand included.
  view.root->Add<BlockEndlessUIManager>(parts);
  Canvases::Get(CanvasKind::FX).Child("Touch Switch", Place::Fill()).Add<InputManager>();
}

}  // namespace

void RegisterScene() {
  GamePlaySettings::Get();  // A faulty asset stops the start, not a game.
  Stage::AddScene(std::string(NameOf(SceneGamePlay::BlockEndless)), BuildScene);
  // The flag is static and would otherwise carry over from one visit to the next.
  HomeManager::Started().Subscribe([] { BoardGenerator::IS_REVIVED = false; });
}

}  // namespace qm::Quarnel
