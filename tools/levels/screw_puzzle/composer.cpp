/*
 * Composes the levels of one family and stores each with a proven solution. For each level number,
 * attempts draw a sketch, choose fittings, lay them out and pass the result through a chain of
 * checks; the first attempt to survive them all is taken. The finished level goes out as an asset,
 * and its solution goes into one text file per family, from which ReadSolution gets it back. One
 * Rig serves for playing throughout, and the silhouettes of earlier levels in the family keep new
 * ones from looking alike.
 */
#include "levels/screw_puzzle/composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/assets/assets.h"
#include "games/screw_puzzle/rules/level_convert.h"
#include "levels/common/pack_file.h"
#include "levels/screw_puzzle/figures.h"
#include "levels/screw_puzzle/layout.h"
#include "levels/screw_puzzle/patterns.h"
#include "levels/screw_puzzle/solver.h"

namespace qm::levels::screws {
namespace {

using ScrewPuzzle::kLevelCount;
using ScrewPuzzle::LevelConvert;

// One for each family. When the tests find two levels of different families alike, change one of these.
constexpr uint64_t kSeeds[] = {0x5c4e3, 0x5c4e3, 0x7a0000, 0x5c4e3};
constexpr int kTutorials = 3;
constexpr int kFigureEvery = 6;
constexpr int kFewestInRosette = 5;
constexpr int kFirstScarceLevel = 10;
constexpr int kFirstTightFigure = 36;
constexpr int kFirstAdLevel = 15;
constexpr int kFirstKeyLevel = 23;
constexpr int kFirstBombLevel = 31;
// From here on the three also come together, and a key may have to free a nail.
constexpr int kFirstMixedLevel = 55;
constexpr float kMaxLikeness = 0.62f;
constexpr int kMinHints = 3;
constexpr int kMaxHints = 5;
constexpr int kSearchGames = 14;
// A few random games weed most candidates out; the rest get many.
constexpr int kGlanceGames = 8;
constexpr int kRandomGames = 48;
// For figures only: each further run of twelve attempts adds a spare slot.
constexpr int kAttemptsPerSpareSlot = 12;
constexpr int kMaxAttempts = 600;

struct Composition {
  LevelData level;
  Moves solution;
};

float Progress(int number) { return static_cast<float>(number - 1) / (kLevelCount - 1); }

Sketch Draw(int number, Random& random) {
  // Grows from 4 boards at the first level to 16 at the last, and after level 20 varies by one
  // either way.
  const int boards = static_cast<int>(std::lround(3.8f + 12.6f * Progress(number))) +
                     (number > 20 ? random.Range(-1, 2) : 0);
  switch (FamilyOf(number)) {
    case Family::Lattices: return DrawLattice(random, boards);
    case Family::Stacks: return DrawStack(random, boards);
    case Family::Rosettes: return DrawRosette(random, std::max(boards, kFewestInRosette));
    // The tutorials take figures 0 to 2; from then on each sixth level takes the next one, so
    // level 6 gets figure 3 and level 12 figure 4.
    default: return DrawFigure(number <= kTutorials ? number - 1 : kTutorials - 1 + number / kFigureEvery);
  }
}

Fittings ChooseFittings(int number, int attempt, Random& random) {
  if (number < kFirstScarceLevel) return {.spareSlots = number <= 5 ? 4 : 3};
  const bool mixed = number >= kFirstMixedLevel;
  Fittings fittings;
  // The remainders spread the fittings out. From level 55 on they can meet: level 61 has an ad
  // slot and a bomb, level 65 an ad slot and a key.
  fittings.adSlot = number >= kFirstAdLevel && (number % 5 == 0 || (mixed && number % 10 == 1));
  fittings.hiddenSlots = random.Chance(0.4f);
  if (FamilyOf(number) == Family::Figures) {
    // A figure cannot be drawn again, so it gets as many spare slots as it turns out to need.
    fittings.spareSlots = (number < kFirstTightFigure ? 2 : 1) + attempt / kAttemptsPerSpareSlot;
    // In each run of twelve attempts the first four show the hidden slots and the other eight hide
    // them. From level 36 on, attempt 24 starts with three spare slots.
    fittings.hiddenSlots = attempt % kAttemptsPerSpareSlot >= kAttemptsPerSpareSlot / 3;
    return fittings;
  }
  if (number >= kFirstKeyLevel && (number % 5 == 3 || (mixed && number % 10 == 5))) {
    fittings.lock = mixed && number % 2 == 1 ? Lock::Nail : Lock::SpareSlot;
  }
  fittings.bomb = number >= kFirstBombLevel && (number % 5 == 1 || (mixed && number % 10 == 9));
  if (fittings.lock != Lock::SpareSlot && random.Chance(Progress(number) * 0.7f)) ++fittings.spareSlots;
  return fittings;
}

// The share of games that random moves may win falls as the levels rise; late attempts are less choosy.
bool SuitsItsNumber(Rig& rig, const LevelData& level, int number, int attempt, Random& random) {
  constexpr float kGlanceError = 0.2f;
  const float wanted = number < kFirstScarceLevel ? 0.9f : 0.74f * std::pow(1 - Progress(number), 1.4f);
  // For a wanted rate of 0.9 the leeway starts at 0.2, and each hundred attempts add 0.05.
  const float leeway = 0.02f + 0.2f * wanted + 0.0005f * static_cast<float>(attempt);
  const auto missesBy = [&](int games) {
    return std::abs(rig.RandomWinRate(level, games, random.Next()) - wanted);
  };
  // The short test gets 0.2 more leeway because eight games measure coarsely; the 48 games run
  // only if it passes.
  return missesBy(kGlanceGames) <= leeway + kGlanceError && missesBy(kRandomGames) <= leeway;
}

// Numbers the nails of the first moves, as far as the starting picture can show them.
void AddHints(LevelData& level, const Moves& solution) {
  std::set<int> marked;
  for (const Move move : solution) {
    const auto& slot = level.slots[move.from];
    // Stops at the first move that the starting picture cannot show, such as one from a slot that
    // was empty at first or whose nail is already marked. Skipping it instead would leave hint
    // numbers that no longer match the moves.
    if (std::ssize(marked) == kMaxHints || !slot.hasNail || !marked.insert(move.from).second) return;
    level.hints.push_back({PlacedAt(slot.pos.Flat()), static_cast<int>(marked.size())});
  }
}

// A key or a bomb has to play its part in the solution.
bool UsesFittings(Rig& rig, const Composition& made, const Fittings& fittings) {
  const auto usesLock = [&](Move move) {
    // A lock can sit at either end of a move: on a spare slot that a nail goes to, or on a nail
    // that has to leave.
    return made.level.slots[move.to].hasLock || made.level.slots[move.from].hasLock;
  };
  if (fittings.lock != Lock::None && std::ranges::none_of(made.solution, usesLock)) return false;
  if (!fittings.bomb) return true;
  rig.Start(made.level, Pace::Quick()).Play(made.solution);
  return rig.CurrentTable().blasted > 0;
}

// One board on one nail, and one free slot.
Composition FirstLevel() {
  Random random(kSeeds[0]);
  LevelData level = *LayOut(DrawFigure(0), {.spareSlots = 1}, random);
  // The list copies the last laid-out slot before the assignment replaces the slots, which leaves
  // the nail at index 0 and the free slot at index 1, as the solution below expects.
  level.slots = {{PlacedAt({0, 1.7f}), true}, level.slots.back()};
  for (const auto& slot : level.slots) {
    level.tuts.push_back({PlacedAt(slot.pos.Flat()), static_cast<int>(level.tuts.size()) + 1});
  }
  const Moves solution = {{0, 1}};
  AddHints(level, solution);
  return {level, solution};
}

std::optional<Composition> Attempt(Rig& rig, int number, int attempt,
                                   const std::vector<Silhouette>& earlier) {
  const uint64_t seed = kSeeds[static_cast<int>(FamilyOf(number))];
  // With `attempt` below kMaxAttempts each pair of number and attempt has its own seed within a
  // family, so an attempt comes out the same without running those before it.
  Random random(Random(seed + static_cast<uint64_t>(number * kMaxAttempts + attempt)).Next());
  const bool isFigure = FamilyOf(number) == Family::Figures;
  const Fittings fittings = ChooseFittings(number, attempt, random);
  const auto laidOut = LayOut(Draw(number, random), fittings, random);
  if (!laidOut) return std::nullopt;

  // What is proven is the level as it reads back from its text, rounding and all.
  Composition made{LevelConvert::GetLevel(LevelConvert::GetText(*laidOut)), {}};
  const auto isAlike = [own = Silhouette(made.level)](const Silhouette& other) {
    return own.Likeness(other) > kMaxLikeness;
  };
  // Figures are exempt here and from the win rate check: their drawing is fixed, so further
  // attempts could not make them differ.
  if (!isFigure && std::ranges::any_of(earlier, isAlike)) return std::nullopt;

  auto solution = FindSolution(rig, made.level, random, isFigure ? 3 * kSearchGames : kSearchGames);
  if (!solution) return std::nullopt;
  made.solution = *solution;
  if (!UsesFittings(rig, made, fittings)) return std::nullopt;
  if (!isFigure && !SuitsItsNumber(rig, made.level, number, attempt, random)) return std::nullopt;

  // The solution may be a different one afterwards, so the fittings are checked a second time, and
  // the hints are made only from this final one.
  solution = MakeSturdy(rig, made.level, random, *solution);
  if (!solution) return std::nullopt;
  made.solution = *solution;
  AddHints(made.level, made.solution);
  if (std::ssize(made.level.hints) < kMinHints || !UsesFittings(rig, made, fittings)) return std::nullopt;
  return made;
}

// Level 1 is built directly and bypasses the checks; its single hint would not reach kMinHints.
Composition ComposeLevel(Rig& rig, int number, const std::vector<Silhouette>& earlier) {
  if (number == 1) return FirstLevel();
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    if (auto made = Attempt(rig, number, attempt, earlier)) {
      fmt::print("level {}: {} boards, {} moves\n", number, made->level.board.size(), made->solution.size());
      return *made;
    }
  }
  throw std::runtime_error(fmt::format("found no level {}", number));
}

std::string SolutionFile(Family family) {
  return fmt::format("{}.txt", kFamilyNames[static_cast<int>(family)]);
}

}  // namespace

// After the tutorials the remainder by six decides: level 4 is a lattice, 5 a rosette, 6 a figure
// and 8 a stack.
Family FamilyOf(int level) {
  using enum Family;
  constexpr Family kRound[kFigureEvery] = {Figures, Lattices, Stacks, Rosettes, Lattices, Rosettes};
  return level <= kTutorials ? Figures : kRound[level % kFigureEvery];
}

// Compares levels only within the family, so each family can be composed without the others. The
// solutions are written after the last level, so a failed search leaves that file unwritten
// although earlier levels are already stored.
void Compose(Family family, const std::filesystem::path& assets, const std::filesystem::path& solutions) {
  Rig rig;
  std::vector<Silhouette> earlier;
  std::string lines;
  for (int number = 1; number <= kLevelCount; ++number) {
    if (FamilyOf(number) != family) continue;
    const Composition made = ComposeLevel(rig, number, earlier);
    WriteAsset(assets, ScrewPuzzle::LevelPath(number), LevelConvert::GetText(made.level));
    lines += fmt::format("{}: {}\n", number, WriteMoves(made.solution));
    earlier.emplace_back(made.level);
  }
  WriteAsset(solutions, SolutionFile(family), lines);
}

std::filesystem::path ShippedSolutions() {
  return Assets::ShippedFolder() / "../tests/games/screw_puzzle/solutions";
}

Moves ReadSolution(int level) {
  // The colon keeps level 1 from matching the line of level 12. A file that cannot be opened
  // yields no lines and ends in the same exception.
  const std::string head = fmt::format("{}:", level);
  std::ifstream file(ShippedSolutions() / SolutionFile(FamilyOf(level)));
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(head)) return ReadMoves(line.substr(head.size()));
  }
  throw std::runtime_error(fmt::format("level {} has no stored solution", level));
}

}  // namespace qm::levels::screws
