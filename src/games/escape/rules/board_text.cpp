// The level line: a board as one line of text, and back.
#include <fmt/format.h>

#include <charconv>
#include <fstream>

#include "games/escape/rules/board.h"

namespace qm::escape {
namespace {

// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

int ReadNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end())
    throw LevelError("a field of the level line is not a number");
  return number;
}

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
  const auto pieces = Split(text, ',');
  if (pieces.empty()) throw LevelError("the level line is empty");
  Board board(ReadNumber(pieces[0]));
  for (int id = 1; id < std::ssize(pieces); ++id) {
    const Block block = ReadBlock(pieces[id], id);
    if (!board.posInBoard(block.first) || block.length > board._length || !board.posInBoard(block.last())) {
      throw LevelError(fmt::format("block {} is off the board", id));
    }
    if (!board.addBlock(block)) throw LevelError(fmt::format("block {} overlaps another", id));
  }
  return board;
}

std::string Board::toString() const {
  std::string line = std::to_string(_length);
  for (const Block& block : _blocks) {
    line += fmt::format(",{}|{}|{}|{}", block.isHorizontal() ? 0 : 1, block.first.row, block.first.column,
                        block.length);
  }
  return line;
}

void Board::save(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::app);
  out << toString() << '\n' << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace qm::escape
