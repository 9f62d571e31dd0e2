/*
 * Drives the themed widgets with simulated input and time, and checks what a player would see,
 * hear and feel. The base fixture opens a scene and sets page in its constructor, so widgets can
 * be hung on it at once. After an action, SecondsUntil or a fixed wait moves time on to the next
 * reading. SecondsUntil counts unscaled time, so it also measures while the game is paused.
 */
#include "foundation/animations/idle_animations.h"
#include "foundation/animations/swing_animations.h"
#include "providers/providers.h"
#include "themed_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

struct RecordedHaptics : Haptics {
  void Play(HapticType type) override { played.push_back(type); }
  std::vector<HapticType> played;
};

class ButtonTest : public ThemedTest {
 protected:
  // The base constructor has already set page when button is initialised from it, and haptics
  // exists before this body hands it to Providers. The fixture keeps its own pointer to read back
  // what was played.
  ButtonTest() {
    Providers::Chosen().haptics = haptics;
    button.onClick.Subscribe([this] { ++clicks; });
    EffectsPlayer::Played().Subscribe(button,
                                      [this](std::string_view path, float) { sounds.emplace_back(path); });
  }

  ButtonCustom& button = theme::TextButton(*page, "Play", Place::Center({0, 0}, {400, 150}), "Play");
  const Vec2 on{0, 0};
  const Vec2 off{0, 3};
  int clicks = 0;
  std::vector<std::string> sounds;
  std::shared_ptr<RecordedHaptics> haptics = std::make_shared<RecordedHaptics>();
};

TEST_F(ButtonTest, GrowsUnderTheFingerAndClicksWithSoundAndTick) {
  app->Down(on);
  EXPECT_FLOAT_EQ(button.Scale().x, 1.1f);
  app->Up(on);
  EXPECT_FLOAT_EQ(button.Scale().x, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(sounds, ElementsAre(Sounds::Sfx_Tap));

  DataGameSave::data.isAllowVibration = false;
  button.SetCanClickUIEffect(false);
  app->Tap(on);
  EXPECT_EQ(clicks, 2);
  EXPECT_THAT(haptics->played, ElementsAre(HapticType::Selection));
}

TEST_F(ButtonTest, DoesNotClickWhenLeftInterruptedCoveredLockedOrAnimating) {
  // The counts are read once, at the end, so each case has to leave clicks, sounds and haptics
  // untouched. Coming back onto the button after leaving it does not revive the press.
  app->Down(on);
  app->Move(off);
  EXPECT_NEAR(SecondsUntil([&] { return button.Scale().x == 1; }), 0.1f, kSlack);
  app->Move(on);
  app->Up(on);

  app->Down(on);
  app->Focus(false);
  app->Focus(true);
  app->Up(on);

  Q4RGameStatics::IsAnimating = true;
  app->Tap(on);
  Q4RGameStatics::IsAnimating = false;

  // The cover arrives between down and up, so the release is refused although the press began on
  // an open button. It has to go before the next case, which would otherwise pass without
  // canClick.
  app->Down(on);
  auto& popup = page->Child("Popup", Place::Fill()).Add<Blocker>();
  app->Up(on);
  popup.Destroy();

  button.canClick = false;
  app->Tap(on);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(sounds.empty() && haptics->played.empty());
}

TEST_F(ButtonTest, BreathesEvenWhilePausedAndAgainAfterATap) {
  const auto full = [&] { return std::abs(button.Scale().x - 1.05f) < 1e-3f; };
  Time::SetScale(0);
  button.SetAnimOn(true);
  EXPECT_NEAR(SecondsUntil([&] { return button.Scale().x > 1; }), 1, kSlack);
  app->Tap(on);
  app->Wait(0.2f);
  // The 0.2 s already waited and the limit of 0.5 s put full size within 0.7 s of the tap, sooner
  // than the one-second delay before the first breath.
  EXPECT_LT(SecondsUntil(full), 0.5f);
  button.SetAnimOn(false);
  app->Wait(2);
  EXPECT_EQ(button.Scale().x, 1);
}

TEST_F(ButtonTest, ADelayedButtonIsDeafForASecondAndAHalf) {
  button.Add<ButtonDelayShow>(button, button.Label());
  app->Tap(on);
  EXPECT_NEAR(SecondsUntil([&] { return button.canClick; }), 1.5f, kSlack);
  app->Tap(on);
  EXPECT_EQ(clicks, 1);
  app->Wait(1);
  EXPECT_FLOAT_EQ(button.Label().Alpha(), 0.8f);
}

using WidgetsTest = ThemedTest;

TEST_F(WidgetsTest, AToastStaysItsTimeAndOthersAreDroppedMeanwhile) {
  Q4RToast::Show("first");
  Q4RToast::Show("while loading");
  app->Wait(1);
  Q4RToast::Show("while showing");
  EXPECT_EQ(Stage::FindAll<Q4RToast>().size(), 1u);
  // One second has already passed, so the toast stays for about 1 + 2.4 = 3.4 s in all.
  EXPECT_NEAR(SecondsUntil([] { return !Driver::ShowsText("first"); }), 2.4f, 2 * kSlack);
  Q4RToast::Show("next");
  EXPECT_TRUE(Driver::ShowsText("next"));
}

TEST_F(WidgetsTest, TheIndicatorKeepsItsTimesAndBlocksTheScreen) {
  const auto gone = [] { return !Driver::Has("Indicator"); };
  Q4RIndicator::Hide();
  Q4RIndicator::Show("brief");
  app->Wait(0.1f);
  EXPECT_TRUE(Input::IsOverUi({10, 10}));
  Q4RIndicator::Hide();
  EXPECT_NEAR(SecondsUntil(gone), 0.4f, kSlack);

  Stage::AddScene("Home", [] {});
  Q4RIndicator::Show("timed", 3);
  Scenes::ChangeScene(SceneName::Home);
  EXPECT_NEAR(SecondsUntil(gone), 3, kSlack);

  int runs = 0;
  Q4RIndicator::Show("replaced", 1);
  // This takes over an indicator that is still running. Its end after 2 s and not 1 s shows that
  // the replaced timeout no longer closes it.
  Q4RIndicator::ShowAction("Loading Ads", 2, [&] { ++runs; });
  EXPECT_NEAR(SecondsUntil(gone), 2, kSlack);
  EXPECT_EQ(runs, 1);
}

TEST_F(WidgetsTest, TheCoinBarShowsTheRecordAndCheatsOnlyForTesters) {
  DataGameSave::data.playerInfo.coin = 1250;
  CurrencyManager& bar = theme::CoinBar(*page);
  app->Tap(bar);
  CurrencyManager::OnHackCoin();
  EXPECT_EQ(Driver::TextOf("Coin Bar"), "1250");
  // The old bar goes first so that the lookup by name finds the new one. One tap then adds 1000 to
  // the 1250.
  bar.Destroy();
  Q4RSDKSettings::Load().TestTool = true;
  app->Tap(theme::CoinBar(*page));
  EXPECT_EQ(Driver::TextOf("Coin Bar"), "2250");
}

TEST_F(WidgetsTest, MusicFollowsTheRecordAndTheRemoteChoice) {
  DataGameSave::data.musicVolume = 0;
  Stage::Root("Sounds").Add<Sounds>();
  app->Step();
  EXPECT_EQ(MusicPlayer::Volume(), 0);
  for (const auto& [id, track] :
       {std::pair("1", Sounds::Music_Gameplay_1), std::pair("2", Sounds::Music_Gameplay)}) {
    GameRemoteConfigValues::music_id_bg_home = id;
    Sounds::PlayMusicGameplayBg();
    EXPECT_EQ(MusicPlayer::Track(), track);
  }
}

TEST_F(WidgetsTest, TheHandFollowsAPathAtItsSpeed) {
  HandTutorial& hand = theme::Hand(*page, 200);
  const Task walk = hand.StartRoutine(hand.DoMove(1, {{9, 9}, {2, 0}, {2, 2}}, 2));
  EXPECT_NEAR(SecondsUntil([&] { return !walk.Running(); }), 1.8f, kSlack);
  EXPECT_LE(glm::distance(hand.WorldPosition(), Vec2(2, 2)), 0.201f);
}

TEST_F(WidgetsTest, DecorationsKeepTheirRhythm) {
  const auto& spanner = Stage::Root("Spanner").Add<SpannerAnimation>();
  auto& hammer = Stage::Root("Hammer").Add<HammerAnimation>();
  const auto& jumper = Stage::Root("Jumper", Place::Center({5, 5})).Add<JumpAnimation>();
  const auto& spinner = Stage::Root("Spinner").Add<RotateAnimation>(90.0f, 1.0f);
  const auto& bobber = Stage::Root("Bobber").Add<WavyAnimation>(5.0f, 0.35f);
  app->Wait(0.35f);
  // The jumper was placed at (5, 5) but reads (0, 20) here and zero at one second, so the jump
  // sets the position outright instead of adding to it.
  EXPECT_NEAR(glm::distance(jumper.Position(), Vec2(0, 20)), 0, 1);
  EXPECT_NEAR(bobber.Position().y, 5, 0.5f);
  app->Wait(0.65f);
  EXPECT_EQ(jumper.Position(), Vec2(0));
  EXPECT_NEAR(hammer.Rotation(), 90, 5);
  hammer.SetActive(false);

  // Forward, back, a snap; then forward and back twice before the next snap.
  for (const auto& [seconds, degrees] :
       {std::pair(0.0f, 45), {1, 0}, {1.1f, 135}, {1, 90}, {1, 135}, {2.1f, 225}}) {
    // The waits add to the second already passed, so the readings fall at 1, 2, 3.1, 4.1, 5.1 and
    // 7.2 s.
    app->Wait(seconds);
    EXPECT_NEAR(DeltaAngle(spanner.Rotation(), static_cast<float>(degrees)), 0, 10) << degrees;
  }
  EXPECT_EQ(hammer.Rotation(), 0);
  // At 90 degrees a second, 7.2 s make 648 degrees, which is 288 after one full turn. DeltaAngle
  // compares across that wrap.
  EXPECT_NEAR(DeltaAngle(spinner.Rotation(), 7.2f * 90), 0, 5);
}

TEST_F(WidgetsTest, DecorationsFlipBreatheAndSlide) {
  const auto& coin = Stage::Root("Coin").Add<RotateAnimation>(glm::vec3(0, 180, 0), 1.0f);
  auto& breather = Stage::Root("Breather").Add<ScaleAnimation>();
  auto& slider = Stage::Root("Slider", Place::Center({3, 0})).Add<MoveOutAnimation>();
  slider.Play();
  app->Wait(1);
  // A turn about the y axis shows as a horizontal scale that follows the cosine: 180 degrees after
  // 1 s give -1, and 720 degrees after 4 s give 1 again.
  EXPECT_NEAR(glm::distance(coin.Scale(), Vec2(-1, 1)), 0, 0.05f);
  EXPECT_NEAR(breather.Scale().x, 1.1f, 0.01f);
  EXPECT_EQ(slider.Position(), Vec2(3, 100));

  breather.SetIsLoop(false);
  slider.Reset();
  app->Wait(3);
  EXPECT_NEAR(coin.Scale().x, 1, 0.05f);
  EXPECT_FLOAT_EQ(breather.Scale().x, 1);
  EXPECT_EQ(slider.Position(), Vec2(3, 0));
}

}  // namespace
}  // namespace qm
