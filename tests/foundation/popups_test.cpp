/*
 * Checks popups, scene changes and singletons by tapping, stepping and measuring how long a
 * condition takes to become true. A shared animating flag ties the parts together: while it is
 * set, taps are ignored, and it must be cleared when an animation ends, its popup is destroyed or
 * a new scene arrives. The popup stack decides what is shown again after a closing. Timed checks
 * allow a small slack because time advances in frames.
 */
#include "themed_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using PopupsTest = ThemedTest;
using ScenesTest = ThemedTest;

bool Still() { return !Q4RGameStatics::IsAnimating; }

TEST_F(PopupsTest, ClosingTheTopPopupShowsTheOneBelowAgain) {
  int clicks = 0;
  ButtonCustom& behind = theme::TextButton(*page, "Behind", Place::Bottom({0, 150}, {400, 150}), "Play");
  behind.onClick.Subscribe([&] { ++clicks; });
  // Popups must animate while game time stands still, as they do when the game is paused.
  Time::SetScale(0);
  SamplePopup& a = SamplePopup::Make("A");
  a.Appear();
  EXPECT_NEAR(SecondsUntil(Still), 1.3f / 3, kSlack);

  SamplePopup& b = SamplePopup::Make("B");
  b.Appear();
  app->Tap("B/Panel/Close");  // too early
  SecondsUntil(Still);
  // The button is under both popups, so this tap must not reach it. The count is checked once both
  // are closed.
  app->Tap(behind);
  EXPECT_THAT(Q4RPopups::Stacks, ElementsAre(&a, &b));

  app->Tap("B/Panel/Close");
  // The lower popup appears again shortly after the closing starts, before the animation flag is
  // released.
  EXPECT_NEAR(SecondsUntil([&] { return a.appearances == 2; }), 0.15f, kSlack);
  EXPECT_THAT(Q4RPopups::Stacks, ElementsAre(&a));
  SecondsUntil(Still);
  app->Tap("A/Panel/Close");
  SecondsUntil(Still);
  EXPECT_EQ(clicks, 0);
  app->Tap(behind);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PopupsTest, TheStackKeepsDuplicatesAndSkipsWhatAsksToBeIgnored) {
  SamplePopup& a = SamplePopup::Make("A");
  SamplePopup& b = SamplePopup::Make("B");
  a.Appear();
  a.Appear();
  Q4RPopups::StackIgnore = true;
  b.Appear();
  EXPECT_THAT(Q4RPopups::Stacks, ElementsAre(&a, &a));

  // The qualified calls run the base version directly and bypass an override in SamplePopup. The
  // other popup was never stacked, so closing it removes no entry, and closing the first removes
  // one of its two.
  b.Q4RPopups::Disappear();
  a.Q4RPopups::Disappear();
  EXPECT_THAT(Q4RPopups::Stacks, ElementsAre(&a));
  // Two showings come from Appear and two more from the closings above.
  EXPECT_EQ(a.appearances, 4);
  EXPECT_EQ(a.GroupAlpha(), 1);

  // Disabling a popup empties the whole stack, even though this one is not on it.
  b.Disable();
  EXPECT_TRUE(Q4RPopups::Stacks.empty());
  // Destroyed in the middle of its animation.
  a.Destroy();
  // The step lets the destruction take effect. If the flag stayed set, buttons would remain
  // blocked for good.
  app->Step();
  EXPECT_TRUE(Still());
}

TEST_F(PopupsTest, ChildrenPopInInTurnAndTheShineRepeats) {
  SamplePopup& popup = SamplePopup::Make("A");
  for (int i = 0; i < 6; ++i) popup.ListObject.emplace_back(popup.Panel->Child("Item"));
  popup.Appear();
  EXPECT_NEAR(SecondsUntil([&] { return popup.ListObject[5]->Scale().x > 0; }), 0.3f, kSlack);

  const auto shines = [&] { return popup.panelShiny->GetShine().brightness > 0; };
  // Waiting for the first shine aligns the measurements: 1.7 seconds lit and 2.3 dark make a cycle
  // of 4.
  SecondsUntil(shines);
  EXPECT_NEAR(SecondsUntil(std::not_fn(shines)), 1.7f, kSlack);
  EXPECT_NEAR(SecondsUntil(shines), 2.3f, kSlack);
}

TEST_F(PopupsTest, TheOtherAnimationsTakeTheirTimeAndReleaseTheButtons) {
  const SamplePopup& popup = SamplePopup::Make("A");
  int completed = 0;
  const Action done = [&] { ++completed; };
  AnimationHelper::AnimatePopupShowScaleFull(popup.Background, popup.Panel, 1, done);
  EXPECT_NEAR(SecondsUntil(Still), 1.375f, kSlack);
  EXPECT_FLOAT_EQ(popup.Background->Alpha(), 0.8f);
  AnimationHelper::AnimatePopupShowFade(popup.Panel, 1, done);
  EXPECT_NEAR(SecondsUntil(Still), 0.35f, kSlack);
  AnimationHelper::AnimatePopupCloseFade(popup.Panel, 1, done);
  EXPECT_NEAR(SecondsUntil(Still), 0.3f, kSlack);
  // The closing fade has hidden the panel, so it is switched on for the next closing to hide
  // again.
  popup.Panel->SetActive(true);
  AnimationHelper::AnimatePopupCloseScaleFull(popup.Background, popup.Panel, 1, done);
  EXPECT_NEAR(SecondsUntil(Still), 0.425f, kSlack);
  EXPECT_FALSE(popup.Panel->ActiveSelf() || popup.Background->ActiveSelf());
  EXPECT_EQ(completed, 4);
}

TEST_F(ScenesTest, AMinigameOpensBehindTheFadeAndHomeAtOnce) {
  Stage::AddScene("Escape", [] {
    theme::SetUpScene();
    FxSceneSwitch::ShowFadeOut();
  });
  Stage::AddScene("Home", [] {});
  // The open popup and the stopped clock are left behind on purpose, as the scene change must
  // clear both.
  SamplePopup::Make("Pause").Q4RPopups::Appear();
  Time::SetScale(0);

  Scenes::ChangeScene(SceneGamePlay::Escape, true);
  EXPECT_TRUE(Q4RPopups::Stacks.empty());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Still());
  EXPECT_NEAR(SecondsUntil([] { return Stage::SceneName() == "Escape"; }), 0.2f, kSlack);
  EXPECT_TRUE(Still());

  EXPECT_EQ(app->Screenshot().At(5, 5), Color::Black());
  // The reference turns empty when the cover is destroyed, which the last measurement relies on.
  // The cover stays opaque for 0.5 seconds and then clears in 0.2.
  const Ref<Image> cover = Driver::Get("Fx Scene Switch").Get<Image>();
  EXPECT_NEAR(SecondsUntil([&] { return cover->Alpha() < 1; }), 0.5f, kSlack);
  EXPECT_NEAR(SecondsUntil([&] { return !cover; }), 0.2f, kSlack);

  Scenes::ChangeScene(SceneName::Home, false);
  app->Step();
  EXPECT_EQ(Stage::SceneName(), "Home");
  // Going home leaves the last gameplay scene remembered.
  EXPECT_EQ(Scenes::CurrentGameplayScene, SceneGamePlay::Escape);
}

TEST_F(ScenesTest, AChangeAskedForAsTheFadeClearsStillHappens) {
  Stage::AddScene("Block", [] {});
  Stage::AddScene("Home", [] {});
  FxSceneSwitch::ShowFadeOut();
  // The fade lasts about 0.7 seconds, so the request arrives while the cover is clearing.
  app->Wait(0.6f);
  Scenes::ChangeScene(SceneGamePlay::Block, true);
  SecondsUntil([] { return Stage::SceneName() == "Block"; });

  Scenes::ChangeSceneForced(SceneName::Home, true);
  EXPECT_NEAR(SecondsUntil([] { return Stage::SceneName() == "Home"; }), 0.25f, kSlack);
}

struct Manager : Singleton<Manager> {
  explicit Manager(bool persistent) : Singleton(persistent) {}
};

TEST_F(ScenesTest, TheNewestSingletonWinsUnlessItIsPersistent) {
  const Ref<Manager> older = Stage::Root("Older").Add<Manager>(false);
  const Ref<Manager> newer = Stage::Root("Newer").Add<Manager>(false);
  // Destroying the older object must not clear the instance, which already points to the newer
  // one.
  older->Destroy();
  app->Step();
  EXPECT_EQ(Manager::Instance(), newer);
  newer->Destroy();
  EXPECT_FALSE(Manager::Instance());

  const Ref<Manager> first = Stage::Root("First").Add<Manager>(true);
  // Loading this scene adds a second persistent manager. The first has to survive the change, and
  // the newcomer's object has to disappear.
  Stage::AddScene("Home", [] { Stage::Root("Duplicate").Add<Manager>(true); });
  Scenes::ChangeScene(SceneName::Home);
  app->Step(2);
  EXPECT_TRUE(first);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_FALSE(Driver::Has("Duplicate"));
}

}  // namespace
}  // namespace qm
