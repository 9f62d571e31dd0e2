/*
 * Turns a chapter's pack into level lines and checks them all before giving any out. The boards
 * parsed along the way serve only as the check and are dropped; the caller receives the text. One
 * bad line therefore costs the whole chapter.
 */
#include "games/escape/rules/chapter_pack.h"

#include <fmt/format.h>

#include "foundation/cipher/level_pack.h"
#include "platform/log.h"

namespace qm::escape {

std::string PackName(int chapter) { return fmt::format("leveldata/escape_{}", chapter); }

Board ReadLevel(std::string_view line) {
  Board board = Board::fromString(line);
  if (board.blocks().empty()) throw LevelError("the level has no blocks");
  return board;
}

std::vector<std::string> ReadChapter(int chapter) {
  const std::string name = PackName(chapter);
  // Declared outside the try so that the handler can name the line at fault. It counts from 0: a
  // fault in the third line logs "level 2".
  size_t level = 0;
  try {
    std::vector<std::string> lines = LevelPack::Lines(LevelPack::Read(name));
    if (lines.empty()) Log::Error(name + ": holds no levels");
    for (; level < lines.size(); ++level) {
      if (!ReadLevel(lines[level]).target().isHorizontal())
        throw LevelError("the target cannot reach the exit");
    }
    return lines;
  } catch (const PackError& error) {
    Log::Error(error.what());
  } catch (const LevelError& error) {
    Log::Error(fmt::format("{}: level {}: {}", name, level, error.what()));
  }
  return {};
}

}  // namespace qm::escape
