#include "foundation/save/player_record.h"

#include <algorithm>
#include <limits>

namespace qm {
namespace {

// Far above anything that play reaches, and far below where sums with it would overflow.
constexpr int kMaxLevel = 100'000;
constexpr int kMaxAmount = std::numeric_limits<int>::max() / 2;

template <class T>
void Repair(T& value, T least, T most, T firstTime) {
  if (value < least || value > most) value = firstTime;
}

void RepairUnlocked(std::vector<int>& unlocked, int last) {
  std::erase_if(unlocked, [last](int index) { return index < 0 || index > last; });
  if (std::ranges::count(unlocked, 0) == 0) unlocked.push_back(0);
}

void RepairChapters(ChapterSaves& saves, std::vector<int>& unlocked, int chapterCount) {
  // Finishing the last chapter unlocks the index after it.
  RepairUnlocked(unlocked, chapterCount);
  std::erase_if(saves, [&](const auto& entry) { return entry.first < 0 || entry.first > chapterCount; });
  for (auto& [chapter, save] : saves) {
    save.currentChapter = chapter;
    Repair(save.currentLevel, 0, kMaxLevel, 0);
  }
}

}  // namespace

void RepairRanges(DataGameInit& data, int avatarCount, int chapterCount) {
  const DataGameInit first;
  Repair(data.language, LanguageSupport::English, LanguageSupport::Vietnamese, first.language);

  PlayerInfo& player = data.playerInfo;
  Repair(player.avatar, 0, avatarCount - 1, first.playerInfo.avatar);
  player.coin = std::clamp(player.coin, -kMaxAmount, kMaxAmount);
  RepairUnlocked(player.listAvatarAvailable, avatarCount - 1);
  // The shop marks only an owned avatar as the one in use.
  if (std::ranges::count(player.listAvatarAvailable, player.avatar) == 0)
    player.listAvatarAvailable.push_back(player.avatar);
  RepairChapters(data.dataPlayerBlockSave, player.listBlockChapterAvailable, chapterCount);
  RepairChapters(data.dataPlayerConnectSave, player.listConnectChapterAvailable, chapterCount);
  RepairChapters(data.dataPlayerEscapeSave, player.listEscapeChapterAvailable, chapterCount);
  RepairChapters(data.dataPlayerOneStrokeSave, player.listOneStrokeChapterAvailable, chapterCount);

  if (data.DataScrewPuzle) Repair(data.DataScrewPuzle->currentLevel, 1, kMaxLevel, 1);
  Repair(data.DataTicTacToeCampaignSave.currentLevel, 1, kMaxLevel,
         first.DataTicTacToeCampaignSave.currentLevel);
  Repair(data.currentLevelHexaFall, 0, kMaxLevel, first.currentLevelHexaFall);
  Repair(data.itemMiniGameSave.hintTicTacToe, 0, kMaxAmount, first.itemMiniGameSave.hintTicTacToe);
  Repair(data.itemMiniGameSave.undoTicTacToe, 0, kMaxAmount, first.itemMiniGameSave.undoTicTacToe);
}

}  // namespace qm
