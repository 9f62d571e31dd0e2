// The level line: a board as one line of text, and back.
#include <fmt/format.h>

#include "foundation/levels/level_text.h"
#include "games/escape/rules/board.h"
#include "platform/text.h"

namespace qm::escape {
namespace {

// Text that gives no number becomes a LevelError quoting that text, so a bad field surfaces as the
// same kind of error as the other faults in a line.
int ReadNumber(std::string_view text) {
  const auto number = WholeNumber(text);
  if (!number) throw LevelError(fmt::format("\"{}\" is not a number", text));
  return *number;
}

// The fields are orientation, row, column and length: "0|2|1|3" is a horizontal block of length 3
// whose first cell is row 2, column 1. An orientation other than "0" reads as vertical, and fields
// past the fourth are ignored.
Block ReadBlock(std::string_view item, int id) {
  const auto fields = Split(item, '|');
  if (fields.size() < 4) throw LevelError(fmt::format("block {} has fewer than four fields", id));
  return {fields[0] == "0" ? Orientation::Horizontal : Orientation::Vertical,
          {ReadNumber(fields[1]), ReadNumber(fields[2])},
          ReadNumber(fields[3]),
          id};
}

}  // namespace

Board Board::fromString(std::string_view text) {
  if (text.empty()) throw LevelError("the level line is empty");
  const auto pieces = Split(text, ',');
  Board board(ReadNumber(pieces[0]));
  // Piece 0 is the board's length, so ids count from 1 in the order of the line.
  for (int id = 1; id < std::ssize(pieces); ++id) {
    const Block block = ReadBlock(pieces[id], id);
    // The length is compared before last() is worked out, so an overlong block is refused without
    // computing its far end.
    if (!board.posInBoard(block.first) || block.length > board._length || !board.posInBoard(block.last())) {
      throw LevelError(fmt::format("block {} is off the board", id));
    }
    if (!board.addBlock(block)) throw LevelError(fmt::format("block {} overlaps another", id));
  }
  return board;
}

// Ids are not written, since fromString gives them out again by position.
std::string Board::toString() const {
  std::string line = std::to_string(_length);
  for (const Block& block : _blocks) {
    line += fmt::format(",{}|{}|{}|{}", block.isHorizontal() ? 0 : 1, block.first.row, block.first.column,
                        block.length);
  }
  return line;
}

void Board::save(const std::filesystem::path& file) const { level_text::AppendLine(file, toString()); }

Board ReadLevel(std::string_view line) {
  Board board = Board::fromString(line);
  if (board.blocks().empty()) throw LevelError("the level has no blocks");
  if (!board.target().isHorizontal()) throw LevelError("the target cannot reach the exit");
  return board;
}

}  // namespace qm::escape
