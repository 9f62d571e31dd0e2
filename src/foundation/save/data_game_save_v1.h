#pragma once

#include <string>

#include "foundation/save/player_record.h"
#include "platform/per_run.h"

namespace qm {

// The profile of the earlier save format.
struct DataGameModel {
  LanguageSupport language = LanguageSupport::English;
  int musicVolume = 1;
  int soundVolume = 1;
  bool isAllowVibration = true;
  bool isBatterySaver = false;
  DateLogin lastLogin;
  std::string lastLoginStr;
  int timeAFK = 0;
  bool IsPlaying = true;
  std::string loginId;
  std::string token;
  int currentLevel = 0;
  int currentWave = 0;
  int baseHealth = 100;
  bool isFirstPlay = true;
  QM_RECORD(language, musicVolume, soundVolume, isAllowVibration, isBatterySaver, lastLogin, lastLoginStr,
            timeAFK, IsPlaying, loginId, token, currentLevel, currentWave, baseHealth, isFirstPlay)
};

// The earlier profile store: plain JSON in the file "datagame". The app itself uses DataGameSave.
class DataGameSaveV1 {
 public:
  static inline DataGameModel data;

  // Loads the model, or writes a fresh one; a damaged file is kept aside first.
  static void CheckInit();
  static void SaveToLocal();
  // Deletes the profile and its picture, and writes a fresh model.
  static void Clear();

 private:
  static void StartAfresh();

  static inline const PerRun kReset{data};
};

}  // namespace qm
