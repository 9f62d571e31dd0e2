/*
 * Plays through the home screen and the popups of its dock: the game list, profile, shop, settings
 * and ranking. Tests tap widgets by path, then compare what is on screen with the global save
 * data. A second launch within a test shows that a change was stored and not merely held in
 * memory. Others tap or change scenes in the middle of an animation, when a shared flag marks the
 * app as animating.
 */
#include "shell/popups/popup_shop.h"
#include "shell_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

using Home = ShellTest;

void ScrollBy(Driver& driver, std::string_view list, float notches) {
  // The wheel's sign is turned round so that positive notches move towards the end of the list.
  // The wait lets the scrolling come to rest before anything is tapped.
  driver.Wheel(Driver::Get(list).WorldRect().Center(), -notches);
  driver.Wait(1.5f);
}

// Reads the marks from the items themselves, so a result of one entry also proves that no other
// avatar is marked.
std::vector<int> AvatarsMarkedInUse() {
  std::vector<int> marked;
  for (const auto& item : Stage::FindAll<ShopAvatarItem>()) {
    if (item->Find("In Use")->IsActive()) marked.push_back(item->Index);
  }
  return marked;
}

TEST_F(Home, ListsActiveGamesInOrderAndRemembersANewOneOnce) {
  // C is first in the list but has order 2, A and B share order 1, and Off is inactive despite its
  // order 0. The result is ABC.
  app.OverrideAsset("Config/game_info_config.json", R"([
    {"id": 4, "name": "C", "isNew": true, "isActive": true, "order": 2},
    {"id": 1, "name": "Off", "isNew": false, "isActive": false, "order": 0},
    {"id": 5, "name": "A", "isNew": false, "isActive": true, "order": 1},
    {"id": 8, "name": "B", "isNew": false, "isActive": true, "order": 1}])");
  app.Launch();
  std::string names;
  for (const auto& cell : Stage::FindAll<GameCellController>()) names += cell->config.name;
  EXPECT_EQ(names, "ABC");

  int homecomings = 0;
  const Tracked listener;
  // Subscribed once home is already showing, so only the two returns are counted and not the
  // launch.
  HomeManager::Started().Subscribe(listener, [&] { ++homecomings; });
  for (int visit = 0; visit < 2; ++visit) {
    OpenPlainGame(SceneGamePlay::Block);
    HomeFromPause();
  }
  EXPECT_EQ(homecomings, 2);
  // The new game was opened twice and is noted once.
  EXPECT_THAT(DataGameSave::data.listPlayerNewGameClick, ElementsAre(4));
}

TEST_F(Home, ANewNameShowsAtOnceAndIsKept) {
  app.Launch();
  app->Tap("Dock/Profile");
  Settle();
  const auto type = [this](std::string_view text) {
    app->Tap("Panel/Change Name");
    Settle();
    app->Key("End");
    // A key press that goes to the name field must not bring up the rating prompt as well.
    app->Key("M");
    app->Type(text);
    EXPECT_FALSE(ShowsRatingPrompt());
  };
  type(" dropped");
  app->Tap("Popup Change Name/Panel/Close");
  EXPECT_EQ(Player().name, "Player");

  type(" Nguyễn 日本 and more");
  app->Tap("Save");
  Settle();
  // The name is cut at 20 characters, not bytes: "Player" and a space make 7, the accented name
  // and its space 14, the two Japanese characters and a space 17, and "and" 20.
  const std::string twenty = "Player Nguyễn 日本 and";
  EXPECT_EQ(Driver::TextOf("Popup Profile/Panel/Name"), twenty);
  EXPECT_EQ(Driver::TextOf("Player/Name"), twenty);
  app.Launch();
  EXPECT_EQ(Driver::TextOf("Player/Name"), twenty);
}

TEST_F(Home, AvatarsAreBoughtOnceSwitchedFreelyAndKept) {
  app.Launch();
  // One coin short of three avatars at 100. The double tap takes 100 once and leaves 199, avatar
  // 15 leaves 99, and avatar 14 can no longer be paid for.
  CurrencyManager::SetCoin(299);
  app->Tap("Dock/Shop");
  Settle();
  DoubleTap("Avatar 1");
  EXPECT_EQ(Driver::TextOf("Coin Bar"), "199");
  EXPECT_THAT(AvatarsMarkedInUse(), ElementsAre(1));

  ScrollBy(*app, "Avatars Screen", 30);
  app->Tap("Avatar 15");
  app->Tap("Avatar 14");
  EXPECT_THAT(AvatarsMarkedInUse(), ElementsAre(15));
  ScrollBy(*app, "Avatars Screen", -30);
  EXPECT_EQ(Driver::TextOf("Avatar 1"), "USE");
  app->Tap("Avatar 1");
  EXPECT_THAT(AvatarsMarkedInUse(), ElementsAre(1));
  EXPECT_EQ(Driver::Get("Player/Avatar/Picture").Get<Image>()->GetPicture(),
            Picture("Art/Avatars/avatar_1.svg"));

  app.Launch();
  // Going back to avatar 1 was free, as the 99 coins are untouched.
  EXPECT_EQ(Player().coin, 99);
  EXPECT_EQ(Player().avatar, 1);
  EXPECT_THAT(Player().listAvatarAvailable, ElementsAre(0, 1, 15));
}

TEST_F(Home, SettingsActAtOnceAndAreKept) {
  // The taps flip each switch. The second pass ends with everything on only if the first pass's
  // off was saved and loaded again.
  for (const bool on : {false, true}) {
    app.Launch();
    app->Tap("Dock/Settings");
    Settle();
    for (const char* row : {"Panel/Sound", "Panel/Music", "Panel/Vibration"}) app->Tap(row);
    EXPECT_EQ(Sounds::GlobalSoundVolume(), on);
    EXPECT_EQ(Sounds::GlobalMusicVolume(), on);
    EXPECT_EQ(DataGameSave::data.isAllowVibration, on);
  }
}

TEST_F(Home, ADoubleTapOnCloseDoesNotOpenTheGameBeneath) {
  app.Launch();
  // An empty scene gives the card under the button something to open.
  Stage::AddScene("ScrewPuzzle", [] {});
  app->Tap("Dock/Profile");
  Settle();
  const Vec2 close = Driver::Get("Popup Profile/Panel/Close").WorldRect().At({0.5f, 0.2f});
  app->Tap(close);
  app->Tap(close);
  app->Wait(0.5f);
  EXPECT_EQ(Stage::SceneName(), "Home");
  // The same spot does open the game once the popup is gone, which proves that the earlier second
  // tap really lay over a card.
  app->Tap(close);
  app->Wait(0.5f);
  EXPECT_EQ(Stage::SceneName(), "ScrewPuzzle");
}

TEST_F(Home, AnAnimationThatDiesWithItsSceneLeavesNoButtonDeaf) {
  app.Launch();
  Scenes::ChangeScene(SceneName::Home, false);
  // Started after the scene change was requested, on a panel of the scene about to go. The flag
  // must clear even though the animation cannot finish.
  AnimationHelper::AnimatePopupShowFade(Stage::Root("Panel"), 1);
  app->Wait(1);
  EXPECT_FALSE(Q4RGameStatics::IsAnimating);
}

TEST_F(Home, AFadeOutAskedForDuringTheFadeInWaitsForTheNewScene) {
  app.Launch();
  for (const auto& cell : Stage::FindAll<GameCellController>()) {
    if (cell->config.id == static_cast<int>(SceneGamePlay::Escape)) app->Tap(cell);
  }
  app->Wait(0.1f);
  ASSERT_TRUE(Q4RGameStatics::IsAnimating);
  // What a screen does that starts while the fade-in runs.
  FxSceneSwitch::ShowFadeOut();
  // Both conditions must hold together: the new scene is in place and the transition has removed
  // itself.
  EXPECT_TRUE(
      app->WaitUntil([] { return Stage::SceneName() == "Escape" && !Stage::FindFirst<FxSceneSwitch>(); }, 2));

  Settle();
  app->Tap("Menu Bar/Back");
  app->Step();
  EXPECT_EQ(Stage::SceneName(), "Home");
}

TEST_F(Home, TheRankingScrollsToItsLastRow) {
  app.Launch();
  app->Tap("Dock/Ranking");
  Settle();
  const auto& rows = GameDataTmp::Instance().tmpLeaderboardConfig;
  EXPECT_TRUE(Driver::ShowsText(rows.front().name));
  const Rect list = Driver::Get("Panel/List").WorldRect();
  // Upward drags over nine tenths of the list's height, four times, to reach the end.
  for (int swipe = 0; swipe < 4; ++swipe) app->Drag(list.At({0.5f, 0.05f}), list.At({0.5f, 0.95f}));
  app->Wait(2);
  EXPECT_TRUE(Driver::ShowsText(rows.back().name));
  EXPECT_FALSE(Driver::ShowsText(rows.front().name));
}

}  // namespace

}  // namespace qm
