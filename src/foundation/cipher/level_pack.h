#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/cipher/blow_fish.h"

namespace qm {

// What the minigames share.
class MiniGameStatic {
 public:
  // The cipher of the level packs, keyed by Setting/LevelCipher.json. Throws AssetError when that is faulty.
  static const qm::BlowFish& BlowFish();
};

// A level pack is missing or is not a pack; the text is one line saying which and why.
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The chapter puzzles ship their levels as packs: Base64 text of the enciphered plain text. None of this
// needs a running app.
class LevelPack {
 public:
  // The plain text of the pack asset with this name, such as "leveldata/blocks_0". Throws PackError.
  static std::string Read(std::string_view name);

  // The content of a pack file for `plain`, ending in a line break.
  static std::string Encode(std::string_view plain);
  // White space in `pack` is skipped. Throws PackError.
  static std::string Decode(std::string_view pack);

  // The non-empty lines of `plain`, for the packs that hold one level a line.
  static std::vector<std::string> Lines(std::string_view plain);
};

}  // namespace qm
