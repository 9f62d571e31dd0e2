#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/one_stroke/rules/node.h"

namespace qm::one_stroke {

// One level: a figure and a stroke that draws it.
struct OneStrokeLevelData {
  Figure nodes;
  // The start, then the node the stroke stands on after each move: for a move into a wormhole, its partner.
  std::vector<int> steps;
  // Levels are found by this number, not by their place in the chapter.
  int levelIndex = 0;

  const Figure& getNodes() const { return nodes; }
  void setNodes(Figure figure) { nodes = std::move(figure); }
  const std::vector<int>& getSteps() const { return steps; }
  void setSteps(std::vector<int> solution) { steps = std::move(solution); }
  int getLevelIndex() const { return levelIndex; }
  void setLevelIndex(int index) { levelIndex = index; }

  // Why the level cannot be played, when it cannot: a node off the grid, a line to a node or a wormhole
  // partner that its figure lacks, a solution that leaves the grid. Whether the solution draws the figure is
  // for the play rules to say.
  std::optional<std::string> Fault() const;

  bool operator==(const OneStrokeLevelData&) const = default;
};

// The content of a pack, and of an editor file. Its JSON names members by number; docs/games/one_stroke.md
// lists them.
struct OneStrokeChapterData {
  int chapterIndex = 0;
  std::vector<OneStrokeLevelData> levels;

  int getChapterIndex() const { return chapterIndex; }
  void setChapterIndex(int index) { chapterIndex = index; }
  const std::vector<OneStrokeLevelData>& getLevels() const { return levels; }
  void setLevels(std::vector<OneStrokeLevelData> list) { levels = std::move(list); }

  // Throws a std::exception for text that is no chapter. Its levels are taken as they are stored, faulty or
  // not, so that one level's fault costs no other level.
  static OneStrokeChapterData FromJson(std::string_view text);
  std::string ToJson() const;

  bool operator==(const OneStrokeChapterData&) const = default;
};

}  // namespace qm::one_stroke
