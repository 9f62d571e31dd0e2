#pragma once

#include "foundation/save/data_game_save.h"
#include "foundation/save/save_layer.h"

namespace qm {

// The player record as its file has it now, which is what a crash would leave.
inline DataGameInit StoredSave() {
  std::optional<DataGameInit> stored;
  Q4RDataGameSaveControllers::Load<DataGameInit>(
      DataGameSave::GetLocalFilePath(DataGameSave::DATA_LOCAL_NAME),
      [&](std::optional<DataGameInit> record, SaveResult, const std::string&) { stored = std::move(record); },
      DataGameSave::encrypt);
  return stored.value();
}

}  // namespace qm
