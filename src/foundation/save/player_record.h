#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/record.h"

// The player record. Field names, odd spellings included, are the member names of the save file, and the
// initial values are those of a first-time player.
namespace qm {

enum class LanguageSupport { English = 0, French = 1, Japanese = 2, Vietnamese = 3 };

// The local time of the last save.
struct DateLogin {
  int dayLogin = 0;
  int monthLogin = 0;
  int yearLogin = 0;
  int64_t Timeoff = 0;  // whole seconds since 0001-01-01
  QM_RECORD(dayLogin, monthLogin, yearLogin, Timeoff)
};

// Progress in one chapter of a chapter puzzle.
struct ChapterSave {
  int currentChapter = 0;
  int currentLevel = 0;  // from 0
  QM_RECORD(currentChapter, currentLevel)
};
using BlockMinigameSave = ChapterSave;
using ConnectMinigameSave = ChapterSave;
using EscapeMinigameSave = ChapterSave;
using OneStrokeMinigameSave = ChapterSave;
// By chapter index.
using ChapterSaves = std::map<int, ChapterSave>;

struct ScrewPuzzleGameSave {
  int currentLevel = 0;  // from 1 once the puzzle has started
  QM_RECORD(currentLevel)
};

struct TicTacToeCampaignSave {
  int currentLevel = 1;
  QM_RECORD(currentLevel)
};

struct BlockEndlessDataGameSave {
  int HighestScore = 0;
  bool IsTutorial = false;  // the tutorial is done
  QM_RECORD(HighestScore, IsTutorial)

  void UpdateHighScore(int value) {
    if (value >= HighestScore) HighestScore = value;
  }
};

// The tic-tac-toe power-ups in hand.
struct ItemGameSave {
  int hintTicTacToe = 3;
  int undoTicTacToe = 3;
  QM_RECORD(hintTicTacToe, undoTicTacToe)
};

// The profile, the coins and what they have unlocked. Avatar 0 and each puzzle's chapter 0 are always open.
struct PlayerInfo {
  std::string name = "Player";
  int avatar = 0;
  int coin = 0;
  std::vector<int> listAvatarAvailable{0};
  std::vector<int> listConnectChapterAvailable{0};
  std::vector<int> listBlockChapterAvailable{0};
  std::vector<int> listEscapeChapterAvailable{0};
  std::vector<int> listOneStrokeChapterAvailable{0};
  QM_RECORD(name, avatar, coin, listAvatarAvailable, listConnectChapterAvailable, listBlockChapterAvailable,
            listEscapeChapterAvailable, listOneStrokeChapterAvailable)

  bool IsEnoughCoin(int price) const { return coin >= price; }
};

// Everything that is kept of a player.
struct DataGameInit {
  DateLogin lastLogin;
  std::optional<std::string> lastLoginStr;

  LanguageSupport language = LanguageSupport::English;
  int musicVolume = 1;  // 1 on, 0 off
  int soundVolume = 1;
  bool isAllowVibration = true;

  // What the backend knows of the player.
  std::optional<std::string> AccessToken, PlayerId, PlayerName, CountryCode, ProcessId;
  std::optional<std::string> LastGameVersion, LastOSVersion;
  bool IsShowUpdate = false;
  int CoundownShowUpdate = 0;

  // The profile from the social login.
  std::optional<std::string> AvatarID, Avatar, AvatarFB, NameFB, IdFB;

  bool IsCanPullData = false;
  int timeAFK = 0;  // seconds
  bool IsPlaying = true;

  ChapterSaves dataPlayerBlockSave, dataPlayerConnectSave, dataPlayerEscapeSave, dataPlayerOneStrokeSave;
  std::optional<ScrewPuzzleGameSave> DataScrewPuzle;
  TicTacToeCampaignSave DataTicTacToeCampaignSave;
  BlockEndlessDataGameSave dataBlockEndlessSave;
  ItemGameSave itemMiniGameSave;
  std::vector<int> listPlayerNewGameClick;  // home-list entries marked new that have been opened
  int currentLevelHexaFall = 0;
  PlayerInfo playerInfo;
  bool isFirstPlay = true;
  bool isReviveHexafall = false;  // this run's revive is spent
  bool isRemoveAds = false;

  QM_RECORD(lastLogin, lastLoginStr, language, musicVolume, soundVolume, isAllowVibration, AccessToken,
            PlayerId, PlayerName, CountryCode, ProcessId, LastGameVersion, LastOSVersion, IsShowUpdate,
            CoundownShowUpdate, AvatarID, Avatar, AvatarFB, NameFB, IdFB, IsCanPullData, timeAFK, IsPlaying,
            dataPlayerBlockSave, dataPlayerConnectSave, dataPlayerEscapeSave, dataPlayerOneStrokeSave,
            DataScrewPuzle, DataTicTacToeCampaignSave, dataBlockEndlessSave, itemMiniGameSave,
            listPlayerNewGameClick, currentLevelHexaFall, playerInfo, isFirstPlay, isReviveHexafall,
            isRemoveAds)
};

// Gives each index or level that is out of range its first-time value, and leaves the rest as it is.
void RepairRanges(DataGameInit& data, int avatarCount, int chapterCount);

}  // namespace qm
