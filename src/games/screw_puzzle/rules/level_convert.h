#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "games/screw_puzzle/rules/level_data.h"

namespace qm::ScrewPuzzle {

// A level text that cannot be read or played.
class LevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads and writes level texts: records joined by "||", each a head such as "board:board_L", then "~~", then
// a JSON body.
class LevelConvert {
 public:
  // The names of the board templates, in the order of BoardType.
  static constexpr std::array<std::string_view, 13> boards = {
      "board_150x150", "board_275x100",       "board_400x100", "board_400x175",
      "board_400x400", "board_400x400_vuong", "board_550x100", "board_700x100",
      "board_L",       "board_tam_giac",      "board_U",       "board_v",
      "board_W"};

  // Skips records it does not know. Throws LevelError when a known record has no body, or a bad one.
  static LevelData GetLevel(std::string_view data);

  static std::string GetText(const LevelData& level);

  static glm::vec3 GetPosition(const PositionData& data) { return {data.x, data.y, data.z}; }
};

// "ScrewPuzzleData/data_7.txt" for level 7.
std::string LevelPath(int level);

// Reads a level's asset and makes sure that it can be built. Throws LevelError, naming the file.
LevelData ReadLevel(int level);

}  // namespace qm::ScrewPuzzle
