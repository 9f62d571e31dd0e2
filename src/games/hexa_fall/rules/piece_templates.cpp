#include <array>
#include <map>
#include <string_view>

#include "games/hexa_fall/rules/tower.h"

namespace qm::hexa_fall {
namespace {

// Rows from the top, a letter for each piece. No two pieces may each lie on top of the other, so that a tower
// can always be taken down from above.
using Drawing = std::vector<std::string_view>;

// clang-format off
std::vector<Drawing> Drawings() {
  return {
      {"aaaaaa"},
      {"aaabbb"},
      {"aabbcc"},
      {"aabbbb"},

      {"aaabbb",
       "accccb"},

      {"abbbbc",
       "aabbcc"},

      {"abbbbc",
       "aaaccc"},

      {"aabbcc",
       "aabbcc"},

      {"aaabbc",
       "addbcc"},

      {"abbbcc",
       "aaabcc"},

      {"aaaabb",
       "acccbb"},

      {"aabbbb",
       "aaaccb"},

      {"abbbbc",
       "aaddcc",
       "eeddff"},

      {"aaabbb",
       "caddbe",
       "ccddee"},

      {"abbccd",
       "abeecd",
       "aaeedd"},

      {"aabbcc",
       "abbddc",
       "aeeddc"},

      {"aabbbc",
       "dabecc",
       "ddeeec"},

      {"aabbbc",
       "adddbc",
       "eeedcc"},

      {"aaaabb",
       "cddabe",
       "ccddee"},
  };
}
// clang-format on

PieceTemplate Read(const Drawing& rows, bool mirrored) {
  PieceTemplate course{.height = static_cast<int>(rows.size())};
  std::map<char, PieceShape> byLetter;
  for (int y = 0; y < course.height; ++y) {
    const std::string_view row = rows[course.height - 1 - y];
    for (int x = 0; x < kTowerWidth; ++x) {
      byLetter[row.at(mirrored ? kTowerWidth - 1 - x : x)].cells.emplace_back(x - kTowerWidth / 2, y);
    }
  }
  for (const auto& [letter, piece] : byLetter) course.pieces.push_back(piece);
  // Lowest first, so that few of its neighbours have their colours when a piece gets its own.
  std::ranges::stable_sort(course.pieces, {},
                           [](const PieceShape& piece) { return piece.Bounds().Center().y; });
  return course;
}

}  // namespace

const std::vector<PieceTemplate>& TemplatesOfHeight(int height) {
  static const auto kByHeight = [] {
    std::array<std::vector<PieceTemplate>, 3> lists;
    for (const Drawing& drawing : Drawings()) {
      for (const bool mirrored : {false, true})
        lists.at(drawing.size() - 1).push_back(Read(drawing, mirrored));
    }
    return lists;
  }();
  return kByHeight.at(height - 1);
}

}  // namespace qm::hexa_fall
