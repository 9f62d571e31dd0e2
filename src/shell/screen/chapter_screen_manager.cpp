/*
 * Runs a chapter puzzle from its menu to the end of its last chapter, reaching the game itself
 * through the functions in ChapterPuzzle. A clicked cell leads to a purchase or straight to
 * StartChapter, which makes the chapter current and starts its saved level. A solved level goes
 * through the win popup to PlayNextLevel, which starts another or ends the chapter. SavedLevel
 * looks up Q4RGameStatics::CurrentChapter, so that has to be set first.
 */
#include "shell/screen/chapter_screen_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/foundation.h"
#include "platform/log.h"
#include "services/analytics/analytics_manager.h"
#include "shell/popups/popup_complete_difficulty.h"
#include "shell/popups/popup_minigame_unlock.h"
#include "shell/popups/popup_pause.h"
#include "shell/popups/popup_win.h"
#include "shell/prices.h"
#include "shell/rewarded_ad.h"

namespace qm {
namespace {

const std::string& ChapterName(int chapter) { return MinigameMenuData::Instance().sectionName.at(chapter); }

}  // namespace

ChapterScreenManager::ChapterScreenManager(const MinigameView& view, ChapterPuzzle puzzle)
    : MinigameScreenManager(view), _puzzle(std::move(puzzle)) {}

Ref<ChapterScreenManager> ChapterScreenManager::Current() { return Instance().As<ChapterScreenManager>(); }

int ChapterScreenManager::SavedLevel() const {
  return _puzzle.Save(Q4RGameStatics::CurrentChapter).currentLevel;
}

bool ChapterScreenManager::AtTutorialLevel() const {
  return Q4RGameStatics::CurrentChapter == 0 && SavedLevel() == 0;
}

int ChapterScreenManager::LevelCount(int chapter) {
  // The entry starts at 0 and stays there if the pack throws, so later calls find it and neither
  // read nor log again.
  const auto [known, first] = _levelCounts.try_emplace(chapter, 0);
  if (first) {
    try {
      known->second = _puzzle.levelCount(chapter);
    } catch (const std::exception& error) {
      Log::Error(fmt::format("Chapter {} cannot be played: {}", ChapterName(chapter), error.what()));
    }
  }
  return known->second;
}

bool ChapterScreenManager::IsOpen(int chapter) const {
  return Q4RSDKSettings::Load().TestTool || std::ranges::count(_puzzle.UnlockedChapters(), chapter) > 0;
}

bool ChapterScreenManager::IsFinished(int chapter) {
  // Without the first test a chapter with no readable levels would pass for finished, as 0 >= 0.
  return LevelCount(chapter) > 0 && _puzzle.Save(chapter).currentLevel >= LevelCount(chapter);
}

void ChapterScreenManager::OnStart() {
  // It is the result popup's next button that opens a chapter, and the player may have left by another way.
  std::vector<int>& unlocked = _puzzle.UnlockedChapters();
  // Starts at 1, since a chapter is opened by the one before it. The loop runs ahead of the base
  // class, whose cells ask IsOpen as they are built.
  for (int chapter = 1; chapter < MinigameMenuData::Instance().ChapterCount(); ++chapter) {
    if (IsFinished(chapter - 1) && std::ranges::count(unlocked, chapter) == 0) unlocked.push_back(chapter);
  }
  MinigameScreenManager::OnStart();
}

void ChapterScreenManager::OnPlayGame(MenuMinigameCell& cell) {
  MinigameScreenManager::OnPlayGame(cell);
  const int chapter = cell.Index;
  if (LevelCount(chapter) == 0 || IsFinished(chapter)) return;
  if (!IsOpen(chapter)) {
    // The price is copied because the cell is pooled and may be set up anew before the popup is
    // answered.
    PopupMinigameUnlock::Show(
        cell, Guard([this, chapter, price = cell.Price] { BuyChapter(chapter, price); }), false);
  } else {
    StartChapter(chapter);
  }
}

void ChapterScreenManager::BuyChapter(int chapter, int price) {
  Q4RAnalyticsManager::LogEventWithParameterString(_puzzle.unlockEvent, _puzzle.unlockEvent,
                                                   ChapterName(chapter));
  _puzzle.UnlockedChapters().push_back(chapter);
  SpendCoins(price);
  StartChapter(chapter);
}

void ChapterScreenManager::StartChapter(int chapter) {
  Q4RGameStatics::IsGameStart = true;
  // Has to precede SavedLevel, which would otherwise read the progress of the chapter played
  // before.
  Q4RGameStatics::CurrentChapter = chapter;
  ShowPlayView();
  _puzzle.playLevel(chapter, SavedLevel());
  InitTopUI(chapter);
  Sounds::PlayMusicGameplayBg();
}

void ChapterScreenManager::InitTopUI(int chapter) {
  MinigameScreenManager::InitTopUI(chapter);
  const int level = _puzzle.Save(chapter).currentLevel;
  // Chapter and level make one number: chapter 2 at level 3 gives 2 * 50 + 3 + 1 = 104.
  Q4RAnalyticsManager::LogEventWithParameterInt(_puzzle.levelEvent, _puzzle.levelEvent,
                                                chapter * ChapterPuzzle::kNominalLevelCount + level + 1);
  SetChapterLabel(chapter, level);
  if (Q4RSDKSettings::Load().TestTool) View().hackLevelRoot->SetText(std::to_string(level));
}

void ChapterScreenManager::SetChapterLabel(int chapter, int level) {
  View().txtChapter->SetText(fmt::format("{} - {}", ChapterName(chapter), level));
}

void ChapterScreenManager::RequestHint(bool canGive, std::function<void(bool isAds)> giveHint) {
  Q4RAnalyticsManager::LogEvent(_puzzle.hintEvent);
  if (!canGive) return;
  if (DataGameSave::data.playerInfo.IsEnoughCoin(HINT_COST())) {
    giveHint(false);
  } else {
    OfferRewardedAd(*this, SavedLevel(), _puzzle.hintAdPlace,
                    [giveHint = std::move(giveHint)] { giveHint(true); });
  }
}

void ChapterScreenManager::HintGiven(bool isAds) {
  // OnHintUse turns the button off itself where one hint is the limit, so only the ad's case has
  // to do it here.
  if (!isAds) {
    OnHintUse(HINT_COST());
  } else if (GivesSingleHint()) {
    View().btnHint->SetCanClickUIEffect(false);
  }
}

// Names the base class to renew price and button without this class's InitTopUI, which would log
// the level event again.
void ChapterScreenManager::RenewHint() { MinigameScreenManager::InitTopUI(Q4RGameStatics::CurrentChapter); }

void ChapterScreenManager::RefuseLevel(std::string_view pack, int level, std::string_view fault) {
  Log::Error(fmt::format("{}: level {} {}", pack, level, fault));
  // Not at once: the start that is under way still sets up the play view.
  AfterRealTime(0, [this] { InitMenu(); });
}

void ChapterScreenManager::OnLevelSolved() {
  PopupWin::Show(WinType::Reward, Guard([this] { PlayNextLevel(); }), {}, PopupSize::Long);
}

void ChapterScreenManager::PlayNextLevel() {
  // A reference, so ++chapter below moves the current chapter too, and the popup and InitTopUI get
  // the new one. With 5 chapters, ending chapter 2 opens 3, while ending chapter 4 opens nothing
  // and passes 4 on.
  int& chapter = Q4RGameStatics::CurrentChapter;
  // The win popup has advanced the saved level by now: of 50 levels, a saved 49 is still played
  // and 50 ends the chapter.
  if (SavedLevel() < LevelCount(chapter)) {
    _puzzle.playLevel(chapter, SavedLevel());
  } else {
    // A pause that the win overtook has no game left to return to.
    if (const auto pause = PopupPause::Instance()) pause->OnClose();
    if (chapter < MinigameMenuData::Instance().ChapterCount() - 1)
      _puzzle.UnlockedChapters().push_back(++chapter);
    PopupCompleteDifficulty::Show(chapter, Guard([this](int opened) { OnCompleteDifficulty(opened); }));
  }
  InitTopUI(chapter);
}

void ChapterScreenManager::OnHackLevelEditEvent() {
  const int last = LevelCount(Q4RGameStatics::CurrentChapter) - 1;
  // An empty optional compares less than any number, so a field without a number is left alone.
  if (TypedLevel() > last) View().hackLevelRoot->SetText(std::to_string(last));
}

void ChapterScreenManager::OnLoadHackLevel() {
  const int chapter = Q4RGameStatics::CurrentChapter;
  const std::optional<int> level = TypedLevel();
  if (!level || *level < 0 || *level >= LevelCount(chapter)) return;
  _puzzle.playLevel(chapter, *level);
  // The saved level is unchanged, so InitTopUI would show that one instead of the typed one.
  SetChapterLabel(chapter, *level);
}

}  // namespace qm
