/*
 * Checks that the shipped configuration is complete, that a faulty asset is reported by path and
 * fault, and that lookups, loaders, key prefixes, log switches and screen classes give the agreed
 * results. Tests that replace an asset do so before they open the app, and the loaders then meet
 * the replacement under the usual path. Settings are shared objects: a change made through the
 * reference from Load is seen by helpers called later, so the order of assignments and checks
 * matters.
 */
#include "foundation/config/asset_manager.h"
#include "foundation/config/localize_manager.h"
#include "foundation/foundation.h"
#include "foundation/settings/service_settings.h"
#include "platform/log.h"
#include "support/app_test.h"

namespace qm {
namespace {

using testing::HasSubstr;
using ConfigTest = AppTest;

TEST_F(ConfigTest, TheShippedDataIsWhole) {
  app.Open(ConfigManager::LoadAll);
  std::set<int> ids;
  // The set folds repeated ids together, so two games with one id would leave the count short.
  for (const auto& game : ConfigManager::GetGameInfoConfig()) ids.insert(game.id);
  EXPECT_EQ(ids.size(), size_t{kMinigameCount});

  const MinigameMenuData& menu = MinigameMenuData::Instance();
  for (const auto& pictures :
       {menu.sprTrophyFlag, menu.iconMainGame, menu.spriteTitleGame, GameDataTmp::Instance().listAvatar}) {
    for (const std::string& picture : pictures) EXPECT_TRUE(Assets::Find(picture)) << picture;
  }
  EXPECT_EQ(menu.IconOf(40), menu.iconMainGame.back());
  for (const auto& [code, en, fr, jp, vn] : LocalizeManager::Table()) {
    EXPECT_FALSE(en.empty() || fr.empty() || jp.empty() || vn.empty()) << code;
  }
  LocalizeManager::SetLanguage(LanguageSupport::Japanese);
  EXPECT_EQ(LocalizeManager::Text("settings"), "設定");
}

TEST(ConfigFaultTest, AFaultyAssetIsNamedWithItsFault) {
  // Each row gives an asset path, its replacement text and a word that the error must contain. In
  // the leaderboard row there is one avatar, so index 0 would be valid and index 1 is past the
  // end.
  const struct {
    const char *path, *content, *fault;
  } cases[] = {
      {"Q4RSDK/Q4RSDKSettings.json", "{\"GDPR\": tru", "line 1"},
      {"Q4RSDK/Q4RServiceSettings.json", R"({"show_fps": 1})", "show_fps"},
      {"Setting/LevelCipher.json", R"({"key": "short", "iv": "12345678"})", "16 characters"},
      {"Setting/MiniGameMenuData.json", R"({"sectionPrice": [0]})", "sectionPrice"},
      {"Setting/GameDataTmp.json", R"({"listAvatar": ["a"], "tmpLeaderboardConfig": [{"avatar": 1}]})",
       "avatar"},
      {"Config/game_info_config.json", R"([{"id": 9}])", "id"},
      {"Config/block_endless_milestones.json", "{}", "not a list"},
      {"Config/block_endless_milestones.json", R"([{"reward": -5}])", "negative"},
      {"Config/tictactoe_campaign_config.json", R"([{"boardType": 4}])", "boardType"},
      {"Config/LanguageConfig.json", R"([{"Code": "a"}, {"Code": "a"}])", "repeats"},
  };
  for (const auto& [path, content, fault] : cases) {
    // A fresh app for each row keeps one faulty asset from being met again in the next.
    TestApp app;
    app.OverrideAsset(path, content);
    app.Open([] {});
    // The message must begin with the path and stay on one line, even when the fault is a syntax
    // error inside the text.
    EXPECT_THAT(DataGameSave::CheckInit,
                testing::ThrowsMessage<AssetError>(testing::AllOf(testing::StartsWith(path), HasSubstr(fault),
                                                                  testing::Not(HasSubstr("\n")))));
  }
}

TEST_F(ConfigTest, TheNextMilestoneLiesAboveTheScore) {
  app.OverrideAsset("Config/block_endless_milestones.json",
                    R"([{"score":10,"reward":1},{"score":20,"reward":2}])");
  app.Open([] {});
  // The milestone must lie strictly above the score: 9 finds the one at 10, 10 already moves on to
  // 20, and 20 finds nothing.
  EXPECT_EQ(ConfigManager::GetBlockEndlessMilestoneConfig(9)->reward, 1);
  EXPECT_EQ(ConfigManager::GetBlockEndlessMilestoneConfig(10)->reward, 2);
  EXPECT_FALSE(ConfigManager::GetBlockEndlessMilestoneConfig(20));
}

TEST_F(ConfigTest, TheLoadersGiveWhatLiesAtThePathOrNothing) {
  app.OverrideAsset("glow.json", R"({"color": "#ff0000", "additive": true})");
  app.OverrideAsset("odd.json", R"({"color": "reddish"})");
  app.Open([] {});
  const auto glow = AssetManager::LoadMaterial("glow");
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->color, Color::Rgb(0xff0000));
  EXPECT_EQ(glow->blend, Blend::Additive);
  EXPECT_THROW(AssetManager::LoadMaterial("odd"), AssetError);
  EXPECT_GT(AssetManager::LoadTexture(theme::kCoin)->width, 0);

  // One loader that returned something would make the whole condition true and fail the test.
  // LoadFx has to be tried here, before the view is registered below.
  EXPECT_FALSE(AssetManager::LoadMaterial("none") || AssetManager::LoadTexture("none.svg") ||
               AssetManager::LoadConfig("none") || AssetManager::LoadFx("Fx/", "Spark"));
  Stage::AddView("Fx/Spark", [](Object&) {});
  // The folder and the name are joined into the registered view path, and the returned callable
  // builds the view under the object it is given.
  AssetManager::LoadFx("Fx/", "Spark")(Stage::Root("Holder"));
  EXPECT_TRUE(Driver::Has("Holder/Spark"));
}

TEST_F(ConfigTest, KeysAndEventNamesTakeTheirPrefixes) {
  app.Open([] {});
  // Assigning an empty value through the reference clears the shipped settings in place, so the
  // first two checks see no prefix.
  Q4RServiceSettings& settings = Q4RServiceSettings::Load() = {};
  EXPECT_EQ(GameRemoteConfigValues::key_music_id_bg_home(), "music_id_bg_home");
  EXPECT_EQ(DataHelper::GetLogEventKey("win"), "win");
  settings.RemoteConfigPrefix = settings.AnalyticLogEventPrefix = "abc";
  EXPECT_EQ(GameRemoteConfigValues::key_music_id_bg_home(), "abc_music_id_bg_home");
  EXPECT_EQ(DataHelper::GetLogEventKey("win"), "abc_win");
  // The test switch takes precedence over the prefix, which is still "abc" here.
  settings.Q4RLogEventTest = true;
  EXPECT_EQ(DataHelper::GetLogEventKey("win"), "q4rlogevent_win");
}

TEST_F(ConfigTest, TheLogFollowsItsSwitches) {
  app.Open([] {});
  LogCapture log;
  // The shipped settings suppress even errors, which is why this text is absent from the expected
  // log at the end.
  Q4RLog::Error("as shipped");
  Q4RSDKSettings::Load().ShowDebugLogs = true;
  Q4RSDKSettings::Load().ShowAdsLogs = false;
  Q4RLog::Warning("switched off", Q4RFunctionLogs::Ads);
  Q4RLog::Warning("no such category", Q4RFunctionLogs{4});
  Q4RLog::Info("x", Q4RFunctionLogs::Game);
  Q4RLog::DisableLogs();
  Log::Error("all output is off");
  // The single line left is the Info call. The others fell to the shipped settings, the ads
  // switch, the unknown category and the final shutdown of output.
  EXPECT_EQ(log.Text(), "<color=#00FF00>Q4RLogI</color>: <color=#0087FF>x</color>\n");
}

TEST(FitResoTest, AScreenFallsInOneClass) {
  // Each ratio is paired with the flag it should set, or with null where no flag may be set. The
  // first two rows pin a border: 0.368 belongs to the wider class, and the next smaller float to
  // the narrower one.
  const std::pair<float, const bool*> cases[] = {{std::nextafter(0.368f, 0.0f), &FitReso::IS_245_9},
                                                 {0.368f, &FitReso::IS_231_9},
                                                 {9.0f / 21, &FitReso::IS_21_9},
                                                 {0.45f, &FitReso::IS_20_9},
                                                 {0.5f, &FitReso::IS_18_9},
                                                 {0.5625f, nullptr},
                                                 {0.75f, &FitReso::IS_IPAD},
                                                 {1.5f, &FitReso::IS_IPAD}};
  for (const auto& [ratio, expected] : cases) {
    FitReso::Classify(ratio, "desktop");
    // The inner loop looks at each flag in the table, so a ratio that set a second flag would fail
    // too. The two tablet rows share one flag and therefore agree.
    for (const auto& [other, flag] : cases)
      EXPECT_EQ(flag && *flag, flag && flag == expected) << ratio << " " << other;
    // The flags are static, so they are reset before the next ratio is classified.
    PerRun::ResetAll();
  }
}

}  // namespace
}  // namespace qm
