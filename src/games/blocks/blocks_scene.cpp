/*
 * Lays out the block puzzle scene and connects its parts. BuildScene stacks the board frame above
 * the tray frame, makes the containers for background, tutorial ghosts, pieces and caption, and
 * then adds the managers that work on them. Order matters here: the background takes the area, the
 * loader takes both plus the sprite sets, and the hint button needs the loader as its receiver.
 */
#include "games/blocks/blocks_scene.h"

#include <fmt/format.h>

#include "engine/input/single_touch.h"
#include "foundation/theme/theme.h"
#include "games/blocks/block_screen_manager.h"
#include "games/blocks/block_tutorial_manager.h"
#include "games/blocks/blocks_level_loader.h"
#include "games/blocks/rules/tray_layout.h"
#include "games/blocks/touch_manager.h"

namespace qm::blocks {
namespace {

constexpr float kFrameWidth = PuzzleTable::kWellSide;
constexpr float kBoardSide = 963;
constexpr float kTrayFrameHeight = 416;
constexpr float kFrameGap = 20;
// Shifting the board up by half the tray's height and gap, here (416 + 20) / 2 = 218, and the tray
// down by half the board's, centres the whole stack on the origin.
constexpr Vec2 kBoardCenter{0, (kTrayFrameHeight + kFrameGap) / 2};
constexpr Vec2 kTrayCenter{0, -(kFrameWidth + kFrameGap) / 2};
// Under the tray, where the hint button is in every level but the tutorial.
constexpr Vec2 kCaptionCenter{0, -850};

// Levels of few pieces get the colours that are furthest apart.
constexpr std::array<std::string_view, kMaxPieces> kSpriteNames{
    "coral", "sky", "amber", "lime", "violet", "teal", "pink", "pearl", "orange", "indigo", "lemon", "pine"};

// `set` is not reset between rounds, so each stored copy holds one more sprite than the last:
// sets[0] has coral, sets[1] coral and sky, and sets[n - 1] the first n colours.
std::vector<SpriteBlockForGameplay> SpriteSets() {
  std::vector<SpriteBlockForGameplay> sets;
  SpriteBlockForGameplay set;
  for (std::string_view name : kSpriteNames) {
    set.listSprite.emplace_back(fmt::format("Art/Blocks/piece_{}.svg", name));
    sets.push_back(set);
  }
  return sets;
}

// Makes a panel whose origin is its lower-left corner, from which outlines and tray slots are
// measured. Taking off half the size keeps it centred on `center` despite that pivot.
Object& Panel(Object& root, std::string name, Vec2 center, Vec2 size) {
  return root.Child(std::move(name), Place::Center(center - size * 0.5f, size).WithPivot({0, 0}));
}

void BuildScene() {
  auto& screen = BuildChapterScene<BlockScreenManager>();
  Object& managers = *screen.View().root;
  Object& root = screen.GameplayBlockRoot();

  theme::Well(root, "Board Frame", Place::Center(kBoardCenter, Vec2(kFrameWidth)));
  theme::Tray(root, "Tray Frame", Place::Center(kTrayCenter, {kFrameWidth, kTrayFrameHeight}));
  auto& area = managers.Add<BlocksAreaUtils>(Panel(root, "Board", kBoardCenter, Vec2(kBoardSide)),
                                             Panel(root, "Tray", kTrayCenter, kTraySize));
  auto& background = root.Child("Background").Add<BlocksBackgroundManager>(area);
  Object& ghosts = root.Child("Tutorial");
  Object& pieces = root.Child("Pieces");
  Object& caption = root.Child("Caption", Place::Center(kCaptionCenter, {kFrameWidth, 80}));
  SetCaption(caption, "Drag the pieces in to fill the board");
  HandTutorial& hand = theme::Hand(root, PuzzleTable::kHandHeight);

  managers.Add<SingleTouch>();
  managers.Add<TouchManager>();
  managers.Add<BlockTutorialManager>(ghosts, hand, caption);
  auto& loader =
      managers.Add<BlocksLevelLoader>(BlocksLevelLoader::Parts{area, background, pieces, SpriteSets()});
  screen.BtnHint()->onClick.Subscribe(loader, &BlocksLevelLoader::hint);
}

}  // namespace

void RegisterScene() { Stage::AddScene(std::string(NameOf(SceneGamePlay::Block)), BuildScene); }

}  // namespace qm::blocks
