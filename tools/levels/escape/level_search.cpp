#include "levels/escape/level_search.h"

#include <set>

#include "levels/escape/position_graph.h"
#include "platform/random.h"

namespace qm::levels::escape {
namespace {

using qm::escape::Orientation;
using Blocks = std::vector<Block>;

constexpr int kExitRow = 2;
constexpr uint64_t kSeed = 0xe5ca9e;
constexpr int kStepsPerClimb = 3000;
constexpr float kLongBlockChance = 0.28f;
constexpr float kStepDownChance = 0.25f;  // of going on from a layout that is one move worse

// Both numbers rise evenly from a chapter's first level to its last.
struct Chapter {
  int firstMoves, lastMoves;
  int firstBlocks, lastBlocks;
};
constexpr Chapter kChapters[] = {
    {2, 6, 4, 9}, {7, 11, 8, 11}, {12, 17, 9, 12}, {18, 24, 11, 12}, {25, 36, 12, 13}};

struct Wish {
  int moves;
  int blocks;
};

int Rising(int first, int last, int level) { return first + (last - first + 1) * level / kLevelsPerChapter; }

// A row or column that is full from end to end could never move.
bool FillsLane(const Blocks& blocks, const Block& added) {
  int cells = added.length;
  for (const Block& block : blocks) {
    if (block.orientation == added.orientation && block.isMoveDirectionValid(added.first - block.first)) {
      cells += block.length;
    }
  }
  return cells >= kSide;
}

// Drops blocks on free cells until there are `count`; a crowded board may stay short of it.
void FillUp(Blocks& blocks, int count, Random& random) {
  constexpr int kTries = 200;
  for (int i = 0; i < std::ssize(blocks); ++i) blocks[i].ID = i + 1;
  Board board = Board::build(kSide, blocks);
  for (int tries = 0; tries < kTries && std::ssize(blocks) < count; ++tries) {
    const auto orientation = random.Chance(0.5f) ? Orientation::Horizontal : Orientation::Vertical;
    const qm::escape::Cell first{random.Range(0, kSide), random.Range(0, kSide)};
    const Block block(orientation, first, random.Chance(kLongBlockChance) ? 3 : 2,
                      static_cast<int>(blocks.size()) + 1);
    if ((block.isHorizontal() && first.row == kExitRow) || FillsLane(blocks, block)) continue;
    if (board.addBlock(block)) blocks.push_back(block);
  }
}

// Swaps a block or two for others, again and again, keeping what comes nearer to the wished move count.
std::optional<Blocks> Climb(Wish wish, Random& random) {
  Blocks current{Block(Orientation::Horizontal, {kExitRow, 0}, 2, 1)};
  int currentMiss = wish.moves + 1;
  for (int step = 0; step < kStepsPerClimb; ++step) {
    Blocks trial = current;
    for (int n = random.Range(1, 3); n > 0 && trial.size() > 1; --n) {
      trial.erase(trial.begin() + random.Range(1, static_cast<int>(trial.size())));
    }
    FillUp(trial, wish.blocks, random);
    if (std::ssize(trial) < wish.blocks) continue;
    const auto graph = PositionGraph::Explore(trial, kMaxPositions);
    if (!graph) continue;

    const int miss = std::abs(graph->MostMoves() - wish.moves);
    if (miss == 0) return graph->Hardest();
    if (miss <= currentMiss || (miss == currentMiss + 1 && random.Chance(kStepDownChance))) {
      current = graph->Hardest();
      currentMiss = miss;
    }
  }
  return std::nullopt;
}

// The target first, then the others in reading order.
Board Tidy(Blocks blocks) {
  std::ranges::sort(blocks.begin() + 1, blocks.end(), {},
                    [](const Block& block) { return std::pair(block.first.row, block.first.column); });
  for (int i = 0; i < std::ssize(blocks); ++i) blocks[i].ID = i + 1;
  return Board::build(kSide, std::move(blocks));
}

}  // namespace

std::vector<Board> FindChapter(int chapter) {
  const Chapter& plan = kChapters[chapter];
  std::vector<Board> levels;
  std::set<std::string> signatures;
  for (int level = 0; level < kLevelsPerChapter; ++level) {
    const Wish wish{Rising(plan.firstMoves, plan.lastMoves, level),
                    Rising(plan.firstBlocks, plan.lastBlocks, level)};
    Random random(kSeed + chapter * kLevelsPerChapter + level);
    std::optional<Blocks> found;
    while (!found || !signatures.insert(LaneSignature(*found)).second) found = Climb(wish, random);
    levels.push_back(Tidy(*found));
  }
  return levels;
}

}  // namespace qm::levels::escape
