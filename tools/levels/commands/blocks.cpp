/*
 * Registers the command line for the Blocks levels: one command writes the planned chapters as
 * packs, the other cuts a single unsorted chapter from a seed. Constructing kCommands puts the
 * adder on the shared list.
 */
#include "foundation/data/record_json.h"
#include "games/blocks/blocks_level_manager.h"
#include "levels/blocks/blocks_level_generator.h"
#include "levels/blocks/board_shapes.h"
#include "levels/blocks/chapter_plan.h"
#include "levels/command.h"
#include "levels/common/pack_file.h"
#include "levels/generate_command.h"

namespace qm::blocks {
namespace {

void WriteChapters(const std::filesystem::path& folder) {
  for (const BlocksChapterData& chapter : MakeChapters()) {
    levels::WritePack(folder, BlocksLevelManager::PackName(chapter.chapterIndex),
                      record::ToJson(chapter).dump());
  }
}

struct CutRequest {
  int pieces = 0;
  int shape = BlocksLevelGenerator::kRandomShape;
  int chapter = 0;
  uint64_t seed = 0;
};

void Cut(const CutRequest& request) {
  const BlocksChapterData chapter{request.chapter,
                                  BlocksLevelGenerator(request.seed).generate(request.pieces, request.shape)};
  // The manager reports failure by its result, which is turned into the exception that a
  // subcommand uses to refuse.
  if (!BlocksLevelManager::saveChapterDataToGenerator(chapter)) {
    throw std::runtime_error("cannot write the chapter file");
  }
}

const levels::Commands kCommands{[](CLI::App& app) {
  // The options write into this object and the callback reads it after the adder has returned, so
  // the callback's copy of the pointer keeps it alive.
  const auto request = std::make_shared<CutRequest>();
  CLI::App& cut = *levels::AddGenerateCommand(app, "blocks", WriteChapters)
                       .add_subcommand("cut", "Cuts 50 unsorted levels into a chapter file under ./Blocks");
  // The board has 9 by 9 cells, so the limit is 81. A smaller count can still fail in the
  // generator.
  cut.add_option("PIECES", request->pieces)->required()->check(CLI::Range(2, kShapeSide * kShapeSide));
  cut.add_option("--shape", request->shape, "0 to 10; a random one for each level by default")
      ->check(CLI::Range(0, kShapeCount - 1));
  cut.add_option("--chapter", request->chapter)->check(CLI::Range(0, std::numeric_limits<int>::max()));
  cut.add_option("--seed", request->seed);
  cut.callback([request] { Cut(*request); });
}};

}  // namespace
}  // namespace qm::blocks
