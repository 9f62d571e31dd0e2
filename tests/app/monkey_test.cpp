/*
 * Lets a monkey loose on each scene with a random player and random settings, and fails on a
 * broken rule, an unexpected logged error or a sight never met. A round is three bursts of spells,
 * each followed by the way home except in the editor. The tally lives in the fixture and adds up
 * over rounds, and more rounds are played while a listed sight is still missing from it.
 */
#include "app/monkey.h"

#include <fmt/ranges.h>

#include "app/planted_save.h"
#include "app/rounds.h"
#include "platform/device.h"
#include "platform/log.h"

namespace qm {
namespace {

constexpr int kBursts = 3;
constexpr int kEventsInASpell = 120;
constexpr int kMostExtraRounds = 25;

struct Playground {
  std::string scene;
  // What the monkey must have met, or it has only scratched the surface.
  std::vector<std::string> sights;
};

// GoogleTest finds this overload by its argument types and prints the scene in place of the
// parameter's raw bytes.
void PrintTo(const Playground& playground, std::ostream* out) { *out << playground.scene; }

// What a run without servers always complains of, and air hockey's verdicts.
bool IsExpected(const std::string& error) {
  return std::ranges::any_of(std::array{"There is no internet connection", "Failed RequestPlayReviewInfo",
                                        "Player win", "Player lose"},
                             [&](const char* piece) { return error.find(piece) != std::string::npos; });
}

// Has to run before the Monkey is made, since its constructor starts the app.
void VarySettings(TestApp& app, Random& random) {
  app.options.size = random.Pick(
      std::array<Vec2i, 6>{{{540, 960}, {540, 1200}, {540, 1260}, {720, 960}, {90, 160}, {1080, 1920}}});
  app.options.offline = random.Chance(0.15f);
  app.PatchAsset("Q4RSDK/Q4RSDKSettings.json",
                 {{"TestTool", random.Chance(0.25f)}, {"CheatAds", random.Chance(0.15f)}});
  app.PatchAsset("Q4RSDK/Q4RServiceSettings.json", {{"adMobAOAAndroid", random.Chance(0.2f)}});
  // Limits this low let even a short round reach the interstitial ads and the rating prompt.
  if (random.Chance(0.6f)) {
    app.PatchAsset("Config/remote_config.json", {{"number_level_show_interstitialads", 1},
                                                 {"cooldown_between_show_interstitial", 1},
                                                 {"cooldown_between_show_rewardedvideo", 1},
                                                 {"number_level_show_rating", 2}});
  }
}

// The level editor writes under the working folder.
class WorkingFolder {
 public:
  WorkingFolder() { std::filesystem::current_path(_folder.Path()); }
  ~WorkingFolder() { std::filesystem::current_path(_before); }

 private:
  // Set before the constructor's body moves away. The destructor's body moves back before _folder
  // is destroyed, so the process no longer stands in it by then.
  std::filesystem::path _before = std::filesystem::current_path();
  TempFolder _folder;
};

class MonkeyTest : public testing::TestWithParam<Playground> {
 protected:
  void PlayRound(Random& random) {
    const std::string& scene = GetParam().scene;
    // Locals go in reverse order, so the folder and the log capture outlast the app and the
    // monkey, also when a rule throws.
    const WorkingFolder folder;
    const LogCapture log;
    TestApp app;
    VarySettings(app, random);
    PlantSave(app, AnyPlayer(random));
    Monkey monkey(app, random, scene, tally);
    // Three bursts in five have a single spell of 120 events; the longest has six, which makes
    // 720.
    for (int burst = 0; burst < kBursts; ++burst) {
      // Some games take a long sitting to end.
      for (int spells = random.Pick(std::array{1, 1, 1, 2, 6}); spells > 0; --spells)
        monkey.Play(kEventsInASpell);
      if (Soak() > 1 && random.Chance(0.1f)) app->Screenshot();
      // The editor is a tool that no screen leads to or from.
      if (scene != "OneStrokeEditor") monkey.FindHome();
    }
    // Quitting first means that errors logged on the way out are examined too.
    app.Quit();
    for (const auto& [level, text] : log.Lines()) {
      if (level == LogLevel::Error && !IsExpected(text)) throw std::runtime_error("Logged: " + text);
    }
  }

  bool HasSeenAll() {
    return std::ranges::all_of(GetParam().sights,
                               [this](const auto& sight) { return tally.contains(sight); });
  }

  Monkey::Tally tally;
};

TEST_P(MonkeyTest, BreaksNothingAndFindsItsWayHome) {
  // Without missing sights one call of PlayRound is enough; otherwise up to 25 more follow,
  // drawing on from the same Random.
  PlayRounds(1, [this](Random& random) {
    PlayRound(random);
    for (int extra = 0; extra < kMostExtraRounds && !HasSeenAll(); ++extra) PlayRound(random);
  });
  fmt::print("{}: {}\n", GetParam().scene, tally);
  EXPECT_TRUE(HasSeenAll());
}

const std::vector<std::string> kChapterSights{"PopupWin", "progress"};

// An empty list of sights counts as seen at once, so Pool and the editor get no extra rounds.
// Scenes serve as test names, which GoogleTest wants unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyTest,
                         testing::ValuesIn(std::vector<Playground>{
                             {"Home", {"PopupShop", "coins spent"}},
                             {"TicTacToe", {"end screen", "rewarded ad"}},
                             {"BlockEndless", {"PopupWin"}},
                             {"ScrewPuzzle", {"PopupWin"}},
                             {"Escape", kChapterSights},
                             {"Block", {"PopupWin", "progress", "coins spent"}},
                             {"Connect", kChapterSights},
                             {"OneStroke", kChapterSights},
                             {"HexaFall", {"PopupWin"}},
                             {"AirHockey", {"PopupWin"}},
                             {"Pool", {}},
                             {"OneStrokeEditor", {}},
                             {"SdkTest", {"rewarded ad", "other ad"}}}),
                         [](const auto& info) { return info.param.scene; });

}  // namespace
}  // namespace qm
