/*
 * Registers the command line for the Connect levels: one command writes the generated chapters as
 * packs, and the other solves a level from the ends given by the user.
 */
#include <fmt/format.h>

#include "games/connect/flow_level_manager.h"
#include "levels/command.h"
#include "levels/common/pack_file.h"
#include "levels/connect/generator.h"
#include "levels/generate_command.h"

namespace qm::connect {
namespace {

void WriteChapters(const std::filesystem::path& folder) {
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    // A pack's text has one level a line, with a line break after the last one too.
    std::string lines;
    for (const Graph& level : GenerateChapter(chapter)) lines += Graph::toString(level) + '\n';
    levels::WritePack(folder, FlowLevelManager::PackName(chapter), lines);
  }
}

struct SolveRequest {
  int side = 0;
  std::vector<std::string> ends;
  std::string saveTo;
};

void Solve(const SolveRequest& request) {
  Graph graph = Graph::buildRect(request.side);
  // The same graph is printed and saved below, so it must be solved first. Ends without an answer
  // print "none", save nothing and do not count as an error.
  const bool solved = graph.getAnswer(request.ends).has_value();
  if (solved && !request.saveTo.empty()) graph.save(request.saveTo);
  fmt::print("{}\n", solved ? Graph::toString(graph) : "none");
}

const levels::Commands kCommands{[](CLI::App& app) {
  levels::AddGenerateCommand(app, "connect", WriteChapters);

  const auto request = std::make_shared<SolveRequest>();
  CLI::App& solve =
      *app.add_subcommand("connect-solve", "Prints the Connect level with these ends, or \"none\"");
  solve.add_option("N", request->side, "Cells a side")->required()->check(CLI::Range(1, Graph::kMaxSide));
  // On a board 5 cells wide, cell 7 lies in row 1, column 2, both counted from 0.
  solve.add_option("ENDS", request->ends, "Cell numbers, row by row from 0, two for each pair")->required();
  solve.add_option("--save", request->saveTo, "Also appends the level to this file");
  solve.callback([request] { Solve(*request); });
}};

}  // namespace
}  // namespace qm::connect
