#pragma once

#include <functional>
#include <map>

#include "shell/screen/chapter_puzzle.h"
#include "shell/screen/minigame_screen_manager.h"

namespace qm {

// The screen of a chapter puzzle: the whole course from the chapter menu through purchase, levels and hints
// to the chapter's end, for whichever game the ChapterPuzzle describes.
class ChapterScreenManager : public MinigameScreenManager {
 public:
  ChapterScreenManager(const MinigameView& view, ChapterPuzzle puzzle);

  // The scene's screen, when it is a chapter puzzle's.
  static Ref<ChapterScreenManager> Current();

  void OnPlayGame(MenuMinigameCell& cell) override;
  void InitTopUI(int chapter) override;
  void OnHackLevelEditEvent() override;
  void OnLoadHackLevel() override;

  // Shows the result popup, which pays, advances the saved level and leads on to PlayNextLevel.
  void OnLevelSolved();
  // Starts the saved level, or ends the chapter after its last one.
  void PlayNextLevel();

  // The hint button's click, which is logged whatever follows. Only when the game has a hint to give does the
  // click go on: with enough coins `giveHint(false)` runs at once, and the game calls HintGiven if it does
  // give a hint; otherwise `giveHint(true)` runs after a rewarded ad.
  void RequestHint(bool canGive, std::function<void(bool isAds)> giveHint);
  // Charges a hint unless an ad paid for it. In the games that give one hint an attempt the button then looks
  // off, however the hint was paid for, since it does nothing more until a restart.
  void HintGiven(bool isAds);
  // For the games that give one hint an attempt: after a restart the button is live again, at today's price.
  void RenewHint();

  // For a level that turns out to be unplayable while it is being started: logs why, and returns to the menu.
  void RefuseLevel(std::string_view pack, int level, std::string_view fault);

  const ChapterPuzzle& Puzzle() const { return _puzzle; }
  // Of the current chapter: the level to play next, counted from 0.
  int SavedLevel() const;
  // Whether the player is at the first level of the first chapter.
  bool AtTutorialLevel() const;
  // 0 for a chapter whose pack cannot be read.
  int LevelCount(int chapter);
  bool IsOpen(int chapter) const;

 protected:
  void OnStart() override;

 private:
  bool IsFinished(int chapter);
  void BuyChapter(int chapter, int price);
  void StartChapter(int chapter);
  void SetChapterLabel(int chapter, int level);

  ChapterPuzzle _puzzle;
  std::map<int, int> _levelCounts;
};

// Lays out a chapter puzzle's scene (menu, top bar, hint button) and puts a `ScreenManager(view)` in charge.
template <class ScreenManager>
ScreenManager& BuildChapterScene(MinigameViewOptions options = {}) {
  options.chapterMenu = true;
  options.hint = true;
  options.levelField = true;
  return BuildMinigameScene<ScreenManager>(options);
}

}  // namespace qm
