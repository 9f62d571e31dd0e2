#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "games/one_stroke/rules/stroke.h"

namespace qm::one_stroke {

// A figure before it has arrows, triggers or a solution.
struct Sketch {
  std::map<PairKey, int> lines;  // How many lines each pair has.
  std::optional<PairKey> wormHoles;

  // From polylines such as "00 48 80 00, 40 48": each point is a column digit and a row digit, and a pair
  // that is named again gets another line.
  static Sketch Parse(std::string_view polylines);

  int LineCount() const;
  std::vector<int> Nodes() const;
  // The number of line ends at each node.
  std::map<int, int> Degrees() const;
  // Whether the line ends add up for a single stroke; the figure may still be in two pieces.
  bool IsBalanced() const;
  Figure ToFigure() const;
  // The same for sketches with the same outline under a turn, a mirror or a stretch.
  std::vector<PairKey> OutlineKey() const;
};

}  // namespace qm::one_stroke
