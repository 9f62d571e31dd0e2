/*
 * Plays the part of a user around a minigame: each step taps something and then steps frames until
 * the state it leads to has been reached. All waiting goes through Await, which throws on a
 * timeout. Opening a game also starts recording its logged events, which TimesLogged counts.
 */
#include "support/minigame_test.h"

#include <algorithm>
#include <stdexcept>

namespace qm {
namespace {

// The first one of its kind, on an active object, that passes the test.
template <class T>
Ref<T> FindWhere(const std::function<bool(const T&)>& test) {
  for (const Ref<T>& item : Stage::FindAll<T>()) {
    if (test(*item)) return item;
  }
  return {};
}

}  // namespace

// Throwing, unlike a fatal assertion, also ends the test that called the helper.
void MinigamePlayer::Await(const std::string& what, const std::function<bool()>& condition,
                           float maxSeconds) {
  if (!app->WaitUntil(condition, maxSeconds)) throw std::runtime_error("waited in vain for " + what);
}

void MinigamePlayer::Settle() {
  // A popup's view is built in the frame after it was asked for.
  app->Step(2);
  // An interstitial may appear on any frame of the wait, so every check looks for one. A rewarded
  // ad is left standing, for the test to watch or close.
  Await("the animations to end", [this] {
    if (ShowsAd() && !ShowsRewardedAd()) DismissInterstitial(*app);
    return !Q4RGameStatics::IsAnimating;
  });
}

void MinigamePlayer::OpenGame(SceneGamePlay game) {
  // An app already on the home screen is not restarted, which keeps progress that a test planted
  // after Launch.
  if (!app.Running() || Stage::SceneName() != NameOf(SceneName::Home)) app.Launch();
  Await("the last tap to be over", [] { return !Driver::Has("Canvas Second Tap"); });
  const int id = static_cast<int>(game);
  app->Tap(*FindWhere<GameCellController>([id](const auto& cell) { return cell.config.id == id; }));
  // The scene can have its new name while the transition still covers it, so both must hold before
  // the next tap.
  Await("the game's scene",
        [game] { return Stage::SceneName() == NameOf(game) && !Stage::FindFirst<FxSceneSwitch>(); });
  // Emptied for each opened game, so counts from an earlier one do not carry over.
  _loggedEvents.clear();
  if (const auto screen = MinigameScreenManager::Instance()) {
    Q4RAnalyticsManager::actLogEvent.Subscribe(
        *screen, [this](const std::string& name) { _loggedEvents.push_back(name); });
  }
}

int MinigamePlayer::TimesLogged(std::string_view event) const {
  // Matching the end allows for a prefix, but a longer name with the same ending counts too: "win"
  // would also match "rewin".
  return static_cast<int>(std::ranges::count_if(
      _loggedEvents, [event](const std::string& name) { return name.ends_with(event); }));
}

void MinigamePlayer::TapChapter(int chapter) {
  Ref<MenuMinigameCell> cell;
  Await("the chapter's cell", [&] {
    cell = FindWhere<MenuMinigameCell>([chapter](const auto& each) { return each.Index == chapter; });
    // A cell that is still popping in has another scale and is looked up again on the next check.
    return cell && cell->Scale().x == 1;
  });
  app->Tap(cell);
}

void MinigamePlayer::OpenChapter(int chapter) {
  TapChapter(chapter);
  Await(
      "the chapter to start", [] { return Q4RGameStatics::IsGameStart; }, 1);
}

void MinigamePlayer::OpenLevel(int chapter, int level) {
  const auto screen = ChapterScreenManager::Current();
  // Only a closed chapter is added, so the list gets no duplicate. The level must be saved before
  // the tap that starts the chapter.
  if (!screen->IsOpen(chapter)) screen->Puzzle().UnlockedChapters().push_back(chapter);
  screen->Puzzle().Save(chapter).currentLevel = level;
  OpenChapter(chapter);
}

bool MinigamePlayer::ShowsResult() { return PopupWin::Instance() && PopupWin::Instance()->IsOpen(); }

void MinigamePlayer::WaitForResult(float maxSeconds) {
  const auto ready = [this] {
    if (ShowsAd()) DismissInterstitial(*app);
    return ShowsResult() && PopupWin::Instance()->ButtonsReady() && !Q4RGameStatics::IsAnimating;
  };
  Await("the result popup", ready, maxSeconds);
  // A rating prompt can still lie over the ready popup and would be in the way of a button tap.
  DismissInterruptions();
}

void MinigamePlayer::TapResultButton(const std::string& name) {
  WaitForResult();
  app->Tap("Popup Win/Panel/Buttons/" + name);
  Settle();
}

void MinigamePlayer::PauseGame() {
  app->Tap("Top Bar/Pause");
  Await("the pause popup", [] { return Time::Scale() == 0; });
}

void MinigamePlayer::RestartFromPause() {
  PauseGame();
  app->Tap("Popup Pause/Panel/Restart");
  Settle();
}

void MinigamePlayer::HomeFromPause() {
  PauseGame();
  app->Tap("Popup Pause/Panel/Home");
  Settle();
}

}  // namespace qm
