/*
 * Registers the command line for the Escape levels: one command searches out the chapters and
 * writes them as packs of one board a line, and the other prints the solver's path for a single
 * level.
 */
#include <fmt/format.h>

#include "games/escape/level_manager.h"
#include "games/escape/rules/solver.h"
#include "levels/command.h"
#include "levels/common/pack_file.h"
#include "levels/escape/level_search.h"
#include "levels/generate_command.h"

namespace qm::escape {
namespace {

void WriteChapters(const std::filesystem::path& folder) {
  for (int chapter = 0; chapter < levels::kChapterCount; ++chapter) {
    std::string lines;
    for (const Board& level : levels::escape::FindChapter(chapter)) lines += level.toString() + '\n';
    levels::WritePack(folder, UmLevelManager::PackName(chapter), lines);
  }
}

void PrintHint(const std::string& line) {
  const std::vector<Board> path = UmSolver(ReadLevel(line)).sovle();
  // An empty path means that the solver found no way out; the loop below then prints nothing more.
  if (path.empty()) fmt::print("none\n");
  for (const Board& board : path) fmt::print("{}\n", board.toString());
}

const levels::Commands kCommands{[](CLI::App& app) {
  levels::AddGenerateCommand(app, "escape", WriteChapters);

  // Shared with the callback, because parsing fills the string only after this adder has returned.
  const auto line = std::make_shared<std::string>();
  CLI::App& hint = *app.add_subcommand("escape-hint", "Prints the boards of a level's hint, start first");
  hint.add_option("LINE", *line, "A level line, such as 6,0|2|0|2,1|0|2|3")->required();
  hint.callback([line] { PrintHint(*line); });
}};

}  // namespace
}  // namespace qm::escape
