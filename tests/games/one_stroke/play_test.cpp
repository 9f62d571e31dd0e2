/*
 * Plays One Stroke through its real scenes by taps and slides, then checks the stroke, the views,
 * the coins and the saved progress. Most of the play tests use a small chapter built in code,
 * whose middle level mixes a multiple line, a wormhole, a trigger and a one-way line; its pack has
 * to be in place before the level opens. The editor tests add a working directory of their own and
 * follow levels from marks and clicks to the stored file, and in one case on into the game.
 */
#include "foundation/cipher/level_pack.h"
#include "games/one_stroke/board/art.h"
#include "games/one_stroke/one_stroke_level_manager.h"
#include "games/one_stroke/player.h"
#include "games/one_stroke/rules/level_draft.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/minigame_test.h"

namespace qm::one_stroke {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 10 = 16 -> wormhole 34, out of 64 -> trigger 40, which turns the arrow 46 -> 40 -> 46 -> 10.
OneStrokeLevelData MixedLevel(int levelIndex) {
  LevelDraft draft;
  draft.setWormHole(34, 64);
  draft.setTrigger(40);
  // Declared from 46 to 40, against the stroke, so the later move from 40 to 46 is legal just
  // because arriving at 40 has turned the arrow.
  draft.setDirection(46, 40);
  for (const int point : {10, 16, 10, 16, 34, 40, 46, 10}) draft.gotoIndex(point);
  return draft.toLevel(levelIndex);
}

class OneStrokePlay : public MinigameTest {
 protected:
  static const std::vector<int>& Steps() { return Game().stroke()->steps(); }
  static const OneStrokeNodeLines& Lines(const std::string& pair) {
    return *Driver::Get("Lines/" + pair).Get<OneStrokeNodeLines>();
  }
  static std::vector<int> Pulsing() {
    std::vector<int> nodes;
    for (const auto& node : Stage::FindAll<OneStrokeNodeController>()) {
      if (node->isPulsing()) nodes.push_back(node->nodeIndex());
    }
    return nodes;
  }

  void Begin(int level, int coins = 0) {
    OpenGame(SceneGamePlay::OneStroke);
    // The balance is set before the level opens, so whatever the level shows from the start
    // already reflects it.
    CurrencyManager::SetCoin(coins);
    OpenLevel(0, level);
  }
  void OpenMixedLevel(int coins = 0) {
    const OneStrokeChapterData chapter{0, {MixedLevel(0), MixedLevel(1), MixedLevel(2)}};
    app.OverrideAsset("leveldata/onestroke_0.txt", LevelPack::Encode(chapter.ToJson()));
    // Level 1 is opened because level 0 of this chapter runs the tutorial, which accepts no free
    // play. Level 2 is there for the step to the next level after a win.
    Begin(1, coins);
  }
  void Touch(std::initializer_list<int> nodes) {
    for (const int node : nodes) app->Tap(NodeAt(node));
  }
};

TEST_F(OneStrokePlay, SlowEveryLevelIsWonAlongItsSolution) {
  for (int chapter = 0; chapter < 5; ++chapter) {
    OpenGame(SceneGamePlay::OneStroke);
    app->SetDrawing(false);
    // Opened once for each chapter; from then on the button for the next level has to bring up the
    // level that the loop expects.
    OpenLevel(chapter, 0);
    for (int index = 0; index < 50; ++index) {
      SCOPED_TRACE(fmt::format("chapter {} level {}", chapter, index));
      const auto level = OneStrokeLevelManager::getLevel(chapter, index).value();
      SlideAlong(*app, level);
      ASSERT_EQ(Steps(), level.steps);
      WaitForResult();
      ASSERT_EQ(SavedLevel(chapter), index + 1);
      TapNext();
    }
  }
}

TEST_F(OneStrokePlay, TheTutorialTakesOnlyTheNodeUnderTheHand) {
  Begin(0);
  const auto steps = OneStrokeLevelManager::getLevel(0, 0)->steps;
  EXPECT_FALSE(Driver::Has("Undo") || View().btnHint->IsActive() || View().restartRoot->IsActive());
  const auto hand = Stage::FindFirst<HandTutorial>();
  // The second node is refused as a start. Of the two touches that follow, the first node is taken
  // and the third is refused.
  Touch({steps[1]});
  EXPECT_THAT(Steps(), IsEmpty());
  Touch({steps[0], steps[2]});
  EXPECT_THAT(Steps(), ElementsAre(steps[0])) << "a legal move, but not the one shown";

  // Node 0 of the solution is already taken, so the taps begin with the second. The hand's
  // position is read after the wait, when it has had time to move on.
  for (size_t i = 1; i < steps.size(); ++i) {
    app->Wait(0.4f);
    app.Shot(fmt::format("one_stroke_tutorial_{}", i));
    app->Tap(hand->WorldPosition());
  }
  EXPECT_FALSE(hand->IsActive());
  WaitForResult();
  TapNext();
  EXPECT_TRUE(Driver::Has("Undo") && View().btnHint->IsActive() && View().restartRoot->IsActive());
  EXPECT_FALSE(hand->IsActive());
}

TEST_F(OneStrokePlay, UndoGoesBackAcrossATriggerAWormholeAndAMultipleLine) {
  OpenMixedLevel();
  const auto arrowPointsAt = [&](int node) {
    app->Wait(0.4f);
    const Image& arrow = Lines("40-46").arrow();
    // Both vectors have length 1, so the product is the cosine of the angle between them; 0.99
    // allows about 8 degrees. The wait before it gives the arrow time to turn.
    return glm::dot(DirectionOf(arrow.Rotation()),
                    Normalized(NodeAt(node).WorldPosition() - arrow.WorldPosition())) > 0.99f;
  };
  EXPECT_TRUE(arrowPointsAt(40));
  EXPECT_EQ(Lines("10-16").shownLineCount(), 3);

  // The first touch of 40 is refused, as no line leads there from 16. Touching 34 enters the
  // wormhole and puts its exit 64 into the steps, and from there 40 can be reached.
  Touch({10, 16, 40, 34, 40});
  EXPECT_THAT(Steps(), ElementsAre(10, 16, 64, 40));
  EXPECT_TRUE(arrowPointsAt(46));
  EXPECT_EQ(Lines("10-16").shownLineCount(), 2);
  EXPECT_EQ(Lines("16-34").lineColor(), art::greenColor);
  EXPECT_EQ(Lines("40-46").lineColor(), art::purpleColor);

  app->Tap("Undo");
  EXPECT_TRUE(arrowPointsAt(40));
  EXPECT_THAT(Pulsing(), ElementsAre(64));
  // One undo takes back the whole passage through the wormhole, so the stroke stands at 16 again
  // and not at 34.
  app->Tap("Undo");
  EXPECT_THAT(Pulsing(), ElementsAre(16));
  EXPECT_EQ(Lines("16-34").lineColor(), art::whiteColor);
  // Two steps are left, so the third undo meets an empty stroke and must do nothing.
  for (int i = 0; i < 3; ++i) app->Tap("Undo");
  EXPECT_THAT(Steps(), IsEmpty());
  EXPECT_EQ(Lines("10-16").shownLineCount(), 3);
  EXPECT_EQ(NodeAt(10).Get<NodeView>()->picture(), Picture(art::kNormal));

  // The arrow still runs from 46 to 40, so the move to 46 is refused.
  Touch({40, 46});
  EXPECT_THAT(Steps(), ElementsAre(40)) << "starting on the trigger does not turn its arrow";
}

TEST_F(OneStrokePlay, TheFingerLineFollowsOnlyAFingerThatIsDownOnTheBoard) {
  OpenMixedLevel();
  const auto line = Stage::FindFirst<OneStrokeFingerLineController>();
  const Vec2 empty = (NodeAt(10).WorldPosition() + NodeAt(40).WorldPosition()) / 2.0f;
  app->Down(NodeAt(10).WorldPosition());
  app->Move(empty);
  EXPECT_TRUE(line->isShown());
  app->Up(empty);
  EXPECT_FALSE(line->isShown());

  // The stroke still holds node 10 here, so the second half tests a finger that comes down during
  // a pause with a line already begun.
  PauseGame();
  app->Down(empty);
  EXPECT_FALSE(line->isShown());
}

TEST_F(OneStrokePlay, AHintIsPaidOnceLeadsToTheEndAndTheWinCountsOnce) {
  OpenMixedLevel(100);
  Touch({46, 10});
  TapHint();
  TapHint();
  // One hint costs 30, so 100 - 30 = 70 shows that the second tap was free. The stroke drawn
  // before it is cleared.
  EXPECT_EQ(CurrencyManager::Coin(), 70);
  EXPECT_THAT(Steps(), IsEmpty());
  EXPECT_EQ(TimesLogged(Q4RAnalyticsManager::CLICK_HINT_ONESTROKE), 2) << "also the click that gave nothing";

  // The node to touch is the entrance 34, though the step recorded for it is the exit 64. On each
  // round a touch on 64 and an undo must leave the stroke as long as it was.
  for (const int next : {10, 16, 10, 16, 34, 40, 46, 10}) {
    const size_t made = Steps().size();
    EXPECT_THAT(Pulsing(), ElementsAre(next));
    Touch({64});
    app->Tap("Undo");
    EXPECT_EQ(Steps().size(), made);
    Touch({next});
  }
  // The popup covers the board by now, so these stand in for a second finger.
  Game().undo();
  Game().gotoNode(10);
  Game().gotoNode(16);
  EXPECT_EQ(Steps(), MixedLevel(1).steps);
  WaitForResult();
  TapNext();
  EXPECT_EQ(SavedLevel(0), 2);
  // The win adds 5 to the 70 coins left after the hint; a win counted twice would show here and in
  // the saved level.
  EXPECT_EQ(CurrencyManager::Coin(), 75);
  EXPECT_FALSE(Game().hintMode());
}

TEST_F(OneStrokePlay, ARestartEndsTheHintAndOffersAnotherAtWhatThePlayerCanPay) {
  OpenMixedLevel(40);
  TapHint();
  app->Tap(View().restartRoot);
  EXPECT_FALSE(Game().hintMode());
  // 40 - 30 leaves 10 coins, too few for another hint, so the label offers an ad.
  EXPECT_EQ(View().txtHintCount->GetText(), AdsLabel());
}

TEST_F(OneStrokePlay, WithoutCoinsAHintComesAfterAnAd) {
  // One coin short of the price of 30. The balance must still be 29 after the ad, which replaces
  // the payment and does not top it up.
  OpenMixedLevel(29);
  TapHint();
  EXPECT_FALSE(Game().hintMode());
  WatchAd();
  EXPECT_TRUE(Game().hintMode());
  EXPECT_EQ(CurrencyManager::Coin(), 29);
  EXPECT_FALSE(View().btnHint->CanClickUIEffect()) << "it gives nothing more until a restart";
  app->Wait(0.5f);
  app.Shot("one_stroke_hint_after_ad");

  TapHint();
  EXPECT_FALSE(app->WaitUntil(ShowsAd, 1)) << "a second ad would give nothing";
}

TEST_F(OneStrokePlay, ThreeRestartsAreFreeThenEachTakesAnAdUntilTheNextLevel) {
  OpenMixedLevel();
  // The labels are those shown after each free restart: 2 left, 1 left, and then the ad label in
  // place of 0.
  for (const std::string& label : {std::string("2"), std::string("1"), AdsLabel()}) {
    Touch({16, 34, 40});
    app->Tap(View().restartRoot);
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_EQ(View().txtRestartCount->GetText(), label);
  }
  Touch({10, 16});
  app->Tap(View().restartRoot);
  // The fourth restart is held back until the ad has been watched, so the stroke is still there.
  EXPECT_THAT(Steps(), ElementsAre(10, 16));
  WatchAd();
  EXPECT_THAT(Steps(), IsEmpty());
  EXPECT_EQ(View().txtRestartCount->GetText(), AdsLabel());

  SlideAlong(*app, MixedLevel(1));
  WaitForResult();
  TapNext();
  EXPECT_EQ(View().txtRestartCount->GetText(), "3");
}

TEST_F(OneStrokePlay, AFaultyLevelIsLoggedAndLeadsBackToTheMenuAndTheRestOfItsChapterPlays) {
  OneStrokeLevelData unsolved = MixedLevel(1);
  // Without its last step the solution leaves the line from 46 to 10 undrawn.
  unsolved.steps.pop_back();
  OneStrokeLevelData stray = MixedLevel(1);
  stray.nodes.at(10).nextIndexsTwoWay.push_back(80);
  for (const auto& [level, fault] :
       {std::pair{unsolved, "level 1 is not drawn by its own solution"},
        std::pair{stray, "level 1 has a line from node 10 to node 80, which is not in its figure"}}) {
    const OneStrokeChapterData chapter{0, {MixedLevel(0), level, MixedLevel(2)}};
    app.OverrideAsset("leveldata/onestroke_0.txt", LevelPack::Encode(chapter.ToJson()));
    const LogCapture log;
    app.Launch();
    // Saved progress picks the level that a tap on the chapter opens, so this leads straight to
    // the faulty one. It is set after the launch, so that the launch cannot replace it.
    DataGameSave::data.dataPlayerOneStrokeSave[0].currentLevel = 1;
    OpenGame(SceneGamePlay::OneStroke);
    TapChapter(0);
    app->Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, fault)) << fault;
    EXPECT_TRUE(View().menuRoot->IsActive());

    OpenLevel(0, 2);
    SlideAlong(*app, MixedLevel(2));
    EXPECT_EQ(Steps(), MixedLevel(2).steps) << "the chapter's other levels still play";
  }
}

// The editor keeps its files under the working directory, which these tests move to a fresh folder.
class OneStrokeEditor : public OneStrokePlay {
 protected:
  static constexpr const char* kFile = "OneStroke/OneStrokeChapterData_0.json";

  // The members are initialised before this body runs, so _before already holds the old directory.
  // The destructor goes back there before _folder is destroyed, so the folder is not the working
  // directory when it goes.
  OneStrokeEditor() { std::filesystem::current_path(_folder.Path()); }
  ~OneStrokeEditor() override { std::filesystem::current_path(_before); }

  void Press(const char* button, const char* first = "", const char* second = "") {
    for (const auto& [field, text] : {std::pair{"Input 1", first}, std::pair{"Input 2", second}}) {
      app->Tap(field);
      app->Type(text);
    }
    app->Tap(button);
  }
  static std::string Toast() { return Driver::TextOf("Editor/Toast"); }

 private:
  std::filesystem::path _before = std::filesystem::current_path();
  TempFolder _folder;
};

TEST_F(OneStrokeEditor, ALevelIsDrawnSavedPackedAndWon) {
  app.Launch("OneStrokeEditor");
  app.Shot("one_stroke_editor_start");
  Press("Load", "0", "1");
  EXPECT_EQ(Driver::TextOf("Editor/Title"), "第 0 章节第 1 关");
  Press("Wormhole", "34", "64");
  Press("Marks/Trigger", "40");
  Press("One-way", "46", "40");
  app.Shot("one_stroke_editor_marked");
  // The step to 70 is a deliberate detour, taken back by the undo; the saved level must equal
  // MixedLevel(1), without a trace of it.
  Touch({10, 16, 10, 16, 34, 70});
  EXPECT_FALSE(Driver::Has("Marks"));
  app->Tap("Undo");
  Touch({40, 46, 10});
  app->Wait(0.4f);
  app.Shot("one_stroke_editor_drawn");
  app->Tap("Save");
  EXPECT_EQ(Toast(), "保存成功 第0章节第1关");

  Press("Load", "0", "0");
  Touch({0, 1, 0});
  app->Tap("Save");
  const std::string text = Files::Read(kFile).bytes;
  const auto levels = OneStrokeChapterData::FromJson(text).levels;
  // Level 1 was saved first and level 0 second, yet level 1 is expected at position 1, so the file
  // is ordered by level number.
  ASSERT_EQ(levels.size(), 2);
  EXPECT_EQ(levels[1], MixedLevel(1));

  app.OverrideAsset("leveldata/onestroke_0.txt", LevelPack::Encode(text));
  Begin(1);
  SlideAlong(*app, levels[1]);
  WaitForResult();
  EXPECT_EQ(SavedLevel(0), 2);
}

TEST_F(OneStrokeEditor, AStoredLevelIsLockedAndOutlivesAClearThatIsNotSaved) {
  const OneStrokeChapterData stored{0, {MixedLevel(1)}};
  ASSERT_TRUE(OneStrokeLevelManager::saveChapterDataToGenerator(stored));
  app.Launch("OneStrokeEditor");
  Touch({0});
  EXPECT_EQ(Toast(), "请先设置加载的关卡");
  Press("Load", "0", "1");
  Touch({0});
  EXPECT_EQ(Toast(), "要修改这个关卡，请先清除之前的数据");
  // Saving a locked level must leave the file byte for byte as it was.
  app->Tap("Save");
  EXPECT_EQ(Files::Read(kFile).bytes, stored.ToJson());

  // Clearing empties the level in the editor alone. The save that follows is refused, so the
  // stored level 1 is still there when level 2 is saved beside it.
  app->Tap("Clear");
  app->Tap("Save");
  EXPECT_EQ(Toast(), "保存失败，你还没有设计完该关卡，无法保存");
  app.Shot("one_stroke_editor_refusal");
  Press("Load", "0", "2");
  Touch({0, 1});
  app->Tap("Save");
  EXPECT_EQ(OneStrokeLevelManager::LoadChapterDataFromGenerator(0)->levels.at(0), MixedLevel(1));
  app->Wait(3.1f);
  EXPECT_EQ(Toast(), "");
}

TEST_F(OneStrokeEditor, AFileThatCannotBeReadIsNamedAndLeftAsItIs) {
  // Replace returns an error or nothing, so false means that the write worked. A plain file named
  // OneStroke makes the path below it fail as not a directory.
  ASSERT_FALSE(Files::Replace("OneStroke", "a file where the folder belongs"));
  app.Launch("OneStrokeEditor");
  Press("Load", "0", "0");
  EXPECT_THAT(Toast(), testing::StartsWith("章节文件无法读取，未作任何改动：Not a directory"));

  std::filesystem::remove("OneStroke");
  ASSERT_FALSE(Files::Replace(kFile, "{ torn"));
  Press("Load", "0", "0");
  app.Shot("one_stroke_editor_unreadable");
  EXPECT_THAT(Toast(), testing::StartsWith("章节文件无法读取，未作任何改动：parse error"));
  EXPECT_EQ(Driver::TextOf("Editor/Title"), "请先加载关卡");
  Touch({0, 1});
  EXPECT_EQ(Toast(), "请先设置加载的关卡");
  app->Tap("Save");
  // Neither the failed load nor the save may touch the torn text, and no copy of it is put aside.
  EXPECT_EQ(Files::Read(kFile).bytes, "{ torn");
  EXPECT_FALSE(std::filesystem::exists(std::string(kFile) + ".damaged-1"));
}

TEST_F(OneStrokeEditor, AFaultyLevelIsNamedAndKeptAsItIsWhileAnotherIsSaved) {
  OneStrokeLevelData faulty = MixedLevel(1);
  faulty.nodes.at(10).nextIndexsTwoWay.push_back(80);
  ASSERT_FALSE(Files::Replace(kFile, OneStrokeChapterData{0, {MixedLevel(0), faulty}}.ToJson()));
  const std::string stored = Files::Read(kFile).bytes;
  app.Launch("OneStrokeEditor");
  Press("Load", "0", "0");
  app.Shot("one_stroke_editor_faulty_other");
  EXPECT_EQ(Toast(), "关卡数据加载成功；第 1 关数据有误，保存时原样保留");
  // Loading reports the faulty neighbour but writes nothing.
  EXPECT_EQ(Files::Read(kFile).bytes, stored);
  app->Tap("Clear");
  Touch({0, 1});
  app->Tap("Save");
  EXPECT_EQ(Toast(), "保存成功 第0章节第0关");
  auto levels = OneStrokeChapterData::FromJson(Files::Read(kFile).bytes).levels;
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_THAT(levels[0].steps, ElementsAre(0, 1));
  EXPECT_EQ(levels[1], faulty);

  Press("Load", "0", "1");
  app.Shot("one_stroke_editor_faulty_level");
  EXPECT_EQ(
      Toast(),
      "该关卡数据有误（has a line from node 10 to node 80, which is not in its figure），清除后可重新设计");
  // A faulty level is locked like a sound one, and saving it unchanged keeps its data. After a
  // clear it can be drawn anew, which removes the fault.
  Touch({0});
  EXPECT_EQ(Toast(), "要修改这个关卡，请先清除之前的数据");
  app->Tap("Save");
  EXPECT_EQ(OneStrokeLevelManager::LoadChapterDataFromGenerator(0)->levels.at(1), faulty);
  app->Tap("Clear");
  Touch({2, 3});
  app->Tap("Save");
  levels = OneStrokeLevelManager::LoadChapterDataFromGenerator(0)->levels;
  EXPECT_THAT(levels.at(0).steps, ElementsAre(0, 1));
  EXPECT_THAT(levels.at(1).steps, ElementsAre(2, 3));
  EXPECT_EQ(levels.at(1).Fault(), std::nullopt);
}

}  // namespace
}  // namespace qm::one_stroke
