#pragma once

#include <filesystem>
#include <string_view>

#include "foundation/save/player_record.h"
#include "platform/per_run.h"

namespace qm {

// Holds the one player record and keeps it in the save file. Everyone changes `data` directly; a change
// reaches the disk at the next SaveToLocal.
class DataGameSave {
 public:
  static constexpr const char* DATA_LOCAL_NAME = "q4rdatagamesave";

  static inline DataGameInit data;
  // Whether the file is scrambled.
  static inline bool encrypt = false;

  // Loads the record, or starts a new player and saves at once. A file that makes no sense is first kept as
  // "<name>.damaged-<n>". So is a copy of one in which some members had to be reset; the rest of it is
  // loaded and saved at once. Throws when the system cannot read the file, which then stays as it is.
  static void CheckInit();

  // Replaces the file whole. A failure is logged and leaves the old file. Does nothing until CheckInit has
  // succeeded, so that a blank record can never take the place of one that was not read.
  static void SaveToLocal();

  static void Clear();
  static void ClearAll();
  static std::filesystem::path GetLocalFilePath(std::string_view fileName);

 private:
  static inline bool _mayWrite = false;
  static inline const PerRun kReset{data, encrypt, _mayWrite};
};

}  // namespace qm
