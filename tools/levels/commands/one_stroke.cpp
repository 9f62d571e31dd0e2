/*
 * Registers the command that writes the One Stroke chapters. All chapters are generated in one
 * call, and each is stored as JSON in a pack named after its own chapter index.
 */
#include "games/one_stroke/one_stroke_level_manager.h"
#include "levels/command.h"
#include "levels/common/pack_file.h"
#include "levels/generate_command.h"
#include "levels/one_stroke/generator.h"

namespace qm::one_stroke {
namespace {

void WriteChapters(const std::filesystem::path& folder) {
  for (const OneStrokeChapterData& chapter : GenerateChapters()) {
    levels::WritePack(folder, OneStrokeLevelManager::PackName(chapter.chapterIndex), chapter.ToJson());
  }
}

const levels::Commands kCommands{
    [](CLI::App& app) { levels::AddGenerateCommand(app, "one-stroke", WriteChapters); }};

}  // namespace
}  // namespace qm::one_stroke
