#include "foundation/config/config_manager.h"
#include "shell/widgets/banner_room.h"
#include "shell_test.h"

namespace qm {
namespace {

// Visits every screen and popup on one shape of screen. With QUILLMARSH_SHOTS set it is also the tour to look
// at.
class ScreenFit : public ShellTest, public testing::WithParamInterface<Vec2i> {
 protected:
  void SetUp() override { app.options.size = GetParam(); }

  // Every button outside a scrolling list is whole on the screen.
  void Check(const std::string& name) {
    Settle();
    app->Wait(0.6f);
    app.Shot(fmt::format("{}x{}_{:02}_{}", GetParam().x, GetParam().y, _shots++, name));
    for (const auto& button : Stage::FindAll<ButtonCustom>()) {
      const Rect rect = button->WorldRect();
      EXPECT_TRUE(Camera::View().Contains(rect.min) && Camera::View().Contains(rect.max))
          << name << ": " << button->Path();
    }
  }

  void Visit(const std::string& name, std::string_view button) {
    app->Tap(button);
    Check(name);
  }

  // A chapter's click shows the coin bar over the menu. No game's name as the menu's title reaches it, nor a
  // name longer than any of theirs.
  static void ExpectTitleClearOfCoins() {
    auto& title = *Driver::Get("Menu Bar/Title").Get<Text>();
    const std::string shown = title.GetText();
    const Rect coins = Driver::Get("Coin Bar").WorldRect();
    std::vector<std::string> names{"Marshmallow Meadow Mayhem"};
    for (const GameInfoConfig& game : ConfigManager::GetGameInfoConfig()) names.push_back(game.name);
    for (const std::string& name : names) {
      title.SetText(name);
      // The line is drawn in the middle of its rectangle, at the width it takes once shrunk to fit.
      const Rect box = title.WorldRect();
      const float share =
          title.PreferredSize().x * title.FittedFontSize() / title.Style().size / title.LocalRect().Width();
      const float right = box.Center().x + 0.5f * box.Width() * std::min(share, 1.0f);
      EXPECT_LT(right, coins.min.x) << name;
    }
    title.SetText(shown);
  }

  void Close(std::string_view button = "Panel/Close") {
    app->Tap(button);
    Settle();
  }

 private:
  int _shots = 0;
};

TEST_P(ScreenFit, EveryScreenAndPopupFits) {
  app.Launch();
  CurrencyManager::SetCoin(125);
  Player().listAvatarAvailable.push_back(4);
  Check("home");
  Visit("profile", "Dock/Profile");
  Visit("name", "Panel/Change Name");
  Close("Popup Change Name/Panel/Close");
  Close();
  Visit("shop", "Dock/Shop");
  Visit("frames", "Panel/Frames");
  Close();
  Visit("ranking", "Dock/Ranking");
  Close();
  Visit("settings", "Dock/Settings");
  app->Tap("Panel/Music");
  Close();

  Player().listBlockChapterAvailable = {0, 1};
  DataGameSave::data.dataPlayerBlockSave = {{0, {0, 2}}, {1, {1, 1}}};
  OpenPuzzle();
  Check("chapters");
  const Rect menu = Driver::Get("Menu").LocalRect();
  const Vec2 lowest = Driver::Get("Menu").ToLocal(Driver::Get("Chapter 4").WorldRect().min);
  EXPECT_GE(lowest.y, menu.min.y + kBannerRoom);
  Visit("offer", "Chapter 3");
  Close();
  ASSERT_TRUE(Driver::Get("Coin Bar").IsActive());
  ExpectTitleClearOfCoins();
  Visit("play", "Chapter 1");
  Visit("pause", "Top Bar/Pause");
  Close();
  Win();
  app->Wait(0.9f);
  app.Shot(fmt::format("flight_{}x{}", GetParam().x, GetParam().y));
  Check("reward");
  Visit("chapter_clear", "Buttons/Next");
  Visit("announcement", "Continue");
  Close();
  Close("Menu Bar/Back");

  OpenPlainGame(SceneGamePlay::AirHockey);
  DataGameSave::data.dataBlockEndlessSave.HighestScore = 4360;
  for (const WinType type : {WinType::Score, WinType::Lose, WinType::WinNone, WinType::LoseNone}) {
    // With a restart, so that Replay is laid out too.
    PopupWin::Show(
        type, {}, [] {}, type >= WinType::WinNone ? PopupSize::Small : PopupSize::Long);
    Check("result");
    TapReplay();
  }
  PopupChooseDifficulty::Show({});
  Check("difficulty");
  Close();
  PopupRematch::ShowChallenge([](bool) {});
  Check("challenge");
  Close("Decline");
  PopupRevive::Show({}, {});
  Check("revive");
  Close();
  DataGameSave::data.DataTicTacToeCampaignSave.currentLevel = 4;
  PopupCampaign::Show({});
  Check("campaign");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit,
                         testing::Values(Vec2i(540, 960), Vec2i(540, 1200), Vec2i(540, 1260),
                                         Vec2i(720, 960)));

}  // namespace

}  // namespace qm
