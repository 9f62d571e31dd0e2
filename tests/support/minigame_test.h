#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"
#include "support/app_test.h"
#include "support/house_ads.h"

namespace qm {

// What a player does around any minigame, by pointer events on the real app. A step that does not get where
// it should throws, which ends the test.
class MinigamePlayer {
 public:
  // Starts the app on the home screen if it is not there, taps the game's card and waits until its scene has
  // faded in. To plant progress, Launch first and change DataGameSave::data.
  void OpenGame(SceneGamePlay game);

  // Waits for the chapter's cell to pop in, and taps it.
  void TapChapter(int chapter);
  // The same, for an open chapter: returns with its level in play.
  void OpenChapter(int chapter);
  // Opens the chapter in the player record, sets its saved level and starts it. The menu must be showing.
  void OpenLevel(int chapter, int level);

  // How often the game's scene has logged the event (with or without a prefix) since OpenGame opened it.
  int TimesLogged(std::string_view event) const;

  static int SavedLevel(int chapter) {
    return ChapterScreenManager::Current()->Puzzle().Save(chapter).currentLevel;
  }
  static const MinigameView& View() { return MinigameScreenManager::Instance()->View(); }

  // Whether the result popup is up.
  static bool ShowsResult();
  // Waits until the result popup's buttons can be tapped, closing any interstitial or rating prompt on the
  // way.
  void WaitForResult(float maxSeconds = 15);
  // These wait for the result, tap its button and let the popup close.
  void TapNext() { TapResultButton("Next"); }
  void TapReplay() { TapResultButton("Restart"); }
  void TapHome() { TapResultButton("Home"); }

  void TapHint() { app->Tap("Bottom Bar/Hint"); }
  void PauseGame();
  void RestartFromPause();
  void HomeFromPause();

  void WatchAd() { qm::WatchAd(*app); }
  void DismissInterruptions() { qm::DismissInterruptions(*app); }
  // Steps until no popup or transition is animating.
  void Settle();

  TestApp app;

 private:
  void TapResultButton(const std::string& name);

  std::vector<std::string> _loggedEvents;
  void Await(const std::string& what, const std::function<bool()>& condition, float maxSeconds = 5);
};

class MinigameTest : public testing::Test, protected MinigamePlayer {};

}  // namespace qm
