#include "levels/connect/generator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "games/connect/rules/solver.h"
#include "levels/common/symmetry.h"
#include "levels/connect/coverings.h"
#include "platform/random.h"

namespace qm::connect {
namespace {

using Path = Graph::Path;

struct ChapterPlan {
  int side;
  // Fewer pairs mean longer paths and fewer clues, so a chapter goes from the most to the fewest.
  int mostPairs;
  int fewestPairs;
};
constexpr std::array<ChapterPlan, kChapterCount> kPlans{
    {{5, 5, 4}, {6, 7, 5}, {7, 8, 5}, {8, 9, 6}, {9, 11, 7}}};

constexpr uint64_t kSeed = 0xC0AA'EC70;
constexpr size_t kShortestPath = 3;
constexpr int kMovesPerCell = 400;
constexpr float kLeastTurnsPerCell = 0.24f;
// Levels that either search finds this hard are dropped, to keep generating and checking them quick.
constexpr int64_t kMaxGuesses = 300'000;
constexpr int64_t kMaxProbes = 5'000'000;

int CountTurns(const Path& path) {
  int turns = 0;
  for (size_t i = 2; i < path.size(); ++i) turns += path[i] - path[i - 1] != path[i - 1] - path[i - 2];
  return turns;
}

int CountMissingCells(const Path& path) {
  return path.empty() ? 0 : static_cast<int>(kShortestPath - std::min(path.size(), kShortestPath));
}

// Covers the grid with `pairs` paths. Every cell starts as a path of its own; then, over and over, a path
// grows at one end by taking over part of a neighbouring path, which merges the two when it takes it all.
std::optional<std::vector<Path>> Weave(const Graph& grid, int pairs, Random& random) {
  constexpr float kSetbackChance = 0.04f;
  std::vector<Path> paths;
  for (VertexId id = 0; id < grid.size(); ++id) paths.push_back({id});

  Path grown, rest;
  for (int move = 0; move < kMovesPerCell * grid.size(); ++move) {
    Path& taker = paths[random.Range(0, static_cast<int>(paths.size()))];
    if (random.Chance(0.5f)) std::ranges::reverse(taker);
    const VertexId cell = random.Pick(grid[taker.back()].edge);
    const auto giver =
        std::ranges::find_if(paths, [&](const Path& path) { return std::ranges::count(path, cell) > 0; });
    if (&*giver == &taker) continue;
    if (random.Chance(0.5f)) std::ranges::reverse(*giver);

    const auto cut = std::ranges::find(*giver, cell);
    rest.assign(giver->begin(), cut);
    grown = taker;
    grown.insert(grown.end(), cut, giver->end());
    if ((rest.empty() && std::ssize(paths) == pairs) || RunsBesideItself(grid, grown)) continue;
    // Short paths have to be allowed while there are still some to be swallowed.
    const bool shortens = CountMissingCells(grown) + CountMissingCells(rest) >
                          CountMissingCells(taker) + CountMissingCells(*giver);
    if (shortens && std::ssize(paths) == pairs && !random.Chance(kSetbackChance)) continue;

    taker = grown;
    *giver = rest;
    if (rest.empty()) paths.erase(giver);
    if (std::ssize(paths) == pairs && std::ranges::none_of(paths, CountMissingCells)) return paths;
  }
  return std::nullopt;
}

bool Winds(const Graph& level) {
  int turns = 0, straightPaths = 0;
  for (const Path& path : level.answer) {
    turns += CountTurns(path);
    straightPaths += CountTurns(path) == 0;
  }
  return turns >= kLeastTurnsPerCell * level.size() && straightPaths * 4 <= std::ssize(level.answer);
}

bool SolverFinishes(const Graph& level) {
  std::vector<VertexId> ends;
  for (const Path& path : level.answer) ends.insert(ends.end(), {path.front(), path.back()});
  return Solver(level, ends).Solve(kMaxProbes).has_value();
}

}  // namespace

std::vector<Graph> GenerateChapter(int chapter) {
  struct Rated {
    Graph level;
    int64_t guesses;
  };
  const ChapterPlan& plan = kPlans.at(chapter);
  Random random(kSeed + chapter);
  Graph level = Graph::buildRect(plan.side);
  std::set<std::vector<int>> taken;
  std::vector<Rated> rated;

  while (std::ssize(rated) < kLevelsPerChapter) {
    const int steps = plan.mostPairs - plan.fewestPairs + 1;
    const int pairs = plan.mostPairs - static_cast<int>(rated.size()) * steps / kLevelsPerChapter;
    auto paths = Weave(level, pairs, random);
    if (!paths) continue;
    // Hints and the guide follow this order, so it reads from the top left.
    for (Path& path : *paths) {
      if (path.front() > path.back()) std::ranges::reverse(path);
    }
    std::ranges::sort(*paths);
    level.setAnswer(std::move(*paths));
    if (!Winds(level)) continue;
    const Coverings coverings = CountCoverings(level, kMaxGuesses);
    if (coverings.IsUnique() && SolverFinishes(level) && taken.insert(LevelKey(level)).second) {
      rated.push_back({level, coverings.guesses});
    }
  }

  std::ranges::stable_sort(
      rated, {}, [](const Rated& each) { return std::pair(-std::ssize(each.level.answer), each.guesses); });
  std::vector<Graph> levels;
  for (Rated& each : rated) levels.push_back(std::move(each.level));
  return levels;
}

std::vector<int> LevelKey(const Graph& level) {
  std::vector<int> regions(level.size());
  for (int i = 0; i < std::ssize(level.answer); ++i) {
    for (const VertexId id : level.answer[i]) regions[id] = i + 1;
  }
  return levels::RegionGridKey(regions, level.side());
}

bool RunsBesideItself(const Graph& grid, const Path& path) {
  for (size_t i = 0; i < path.size(); ++i) {
    // On a grid, only cells an odd number of steps apart can be neighbours.
    for (size_t j = i + 3; j < path.size(); j += 2) {
      if (grid.areNeighbours(path[i], path[j])) return true;
    }
  }
  return false;
}

}  // namespace qm::connect
