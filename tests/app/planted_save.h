#pragma once

#include <map>
#include <string>

#include "foundation/save/player_record.h"
#include "platform/random.h"
#include "support/app_test.h"

namespace qm {

// A player at any stage: new, at a tutorial, before the last level of something, or past it; rich or poor.
DataGameInit AnyPlayer(Random& random);

std::filesystem::path SaveFileOf(const TestApp& app);
// Makes this JSON text the save of the next run.
void PlantSave(const TestApp& app, std::string text);
void PlantSave(const TestApp& app, const DataGameInit& record);
// Throws when it fails.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The figures of a record that play only ever raises, by name.
std::map<std::string, int> ProgressOf(const DataGameInit& record);

}  // namespace qm
