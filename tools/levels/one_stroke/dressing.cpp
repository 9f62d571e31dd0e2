/*
 * Turns a sketch of lines into a level with a solution, triggers and arrows, and rates figures by
 * random play. Balance doubles lines until the sketch is balanced. Dress finds a solution by
 * random play, places triggers, and only then works out which way each pair is last drawn, since
 * that decides how its arrow must lie. SuccessRate uses the same random player to see how often
 * blind play solves a figure.
 */
#include "levels/one_stroke/dressing.h"

#include <array>
#include <set>

#include "levels/common/symmetry.h"
#include "levels/one_stroke/geometry.h"

namespace qm::one_stroke {
namespace {

// Plays random legal moves on one figure, again and again.
class RandomPlayer {
 public:
  explicit RandomPlayer(const Figure& figure) : _stroke(figure) {
    for (const auto& [index, node] : figure) _starts.push_back(index);
    for (const auto& [key, pair] : _stroke.pairs()) {
      _neighbours[key.first].push_back(key.second);
      _neighbours[key.second].push_back(key.first);
    }
  }

  // The result refers to the player's own stroke, so the next call overwrites it. Play stops when
  // no legal move is left, solved or not.
  const Stroke& Play(Random& random) {
    while (!_stroke.steps().empty()) _stroke.undo();
    for (_moves = _starts; !_moves.empty();) {
      _stroke.gotoNode(random.Pick(_moves));
      _moves = _neighbours[_stroke.tip()];
      std::erase_if(_moves, [&](int node) { return !_stroke.canGoToIndex(node); });
    }
    return _stroke;
  }

 private:
  Stroke _stroke;
  std::vector<int> _starts, _moves;
  std::array<std::vector<int>, kGridPoints> _neighbours;
};

PairKey Mirrored(PairKey pair) {
  return KeyOf(levels::MapIndex(1, kGridSide, pair.first), levels::MapIndex(1, kGridSide, pair.second));
}

// Tries every way of doubling `budget` more of the pairs from `from` on.
bool DoubleSome(Sketch& sketch, const std::vector<std::set<PairKey>>& choices, size_t from, int budget) {
  if (budget == 0) return sketch.IsBalanced();
  // Going on from `i + 1` doubles each choice at most once and tries no combination twice.
  for (size_t i = from; i < choices.size(); ++i) {
    for (const PairKey& pair : choices[i]) ++sketch.lines[pair];
    // On success the added lines stay in the sketch, which is how Balance gets its answer;
    // otherwise they are taken off again.
    if (DoubleSome(sketch, choices, i + 1, budget - 1)) return true;
    for (const PairKey& pair : choices[i]) --sketch.lines[pair];
  }
  return false;
}

// An arrow sits in the middle of its pair, and must not seem to belong to another.
bool HasRoomForArrow(const Sketch& sketch, PairKey pair) {
  constexpr float kShortest = 2, kLeastGap = 0.6f;
  return glm::length(SpanOf(pair)) >= kShortest && std::ranges::all_of(sketch.lines, [&](const auto& other) {
           return other.first == pair || DistanceToLine(MiddleOf(pair), other.first) >= kLeastGap;
         });
}

// How the solution draws a pair's last line, and whether triggers have turned the pair by then.
struct LastPass {
  int from, to;
  bool turned;
};

std::map<PairKey, LastPass> LastPasses(const OneStrokeLevelData& level) {
  std::map<PairKey, LastPass> passes;
  std::array<int, kGridPoints> firings{};
  for (size_t i = 1; i < level.steps.size(); ++i) {
    const int from = level.steps[i - 1], to = level.nodes.at(level.steps[i]).exitIndex();
    // Later passes overwrite earlier ones. Each firing at either end turns the pair, so only an
    // odd total leaves it turned: one at `from` and two at `to` make three.
    passes[KeyOf(from, to)] = {from, to, (firings[from] + firings[to]) % 2 == 1};
    // Counted after the pass is recorded, because a trigger fires on arrival and cannot turn the
    // line that led to it.
    firings[to] += level.nodes.at(to).triggerToChangeDirection;
  }
  return passes;
}

void MakeOneWay(Figure& figure, const LastPass& pass) {
  // An arrow that will be turned by then is laid backwards: for a turned pass from 4 to 9 it
  // starts out as 9 to 4.
  OneStrokeNode& tail = figure.at(pass.turned ? pass.to : pass.from);
  OneStrokeNode& head = figure.at(pass.turned ? pass.from : pass.to);
  std::erase(head.nextIndexsTwoWay, tail.nodeIndex);
  // The erased count carries over, so a doubled pair becomes two one-way entries.
  tail.nextIndexsOneWay.insert(tail.nextIndexsOneWay.end(), std::erase(tail.nextIndexsTwoWay, head.nodeIndex),
                               head.nodeIndex);
}

}  // namespace

std::optional<Sketch> Balance(Sketch sketch) {
  constexpr int kMostDoublings = 4;
  // Doubling a pair together with its mirror image is tried first, to keep a symmetrical sketch
  // symmetrical; single pairs are the fallback.
  for (const bool inMirroredSets : {true, false}) {
    std::vector<std::set<PairKey>> choices;
    for (const auto& [pair, count] : sketch.lines) {
      const PairKey twin = inMirroredSets && sketch.lines.contains(Mirrored(pair)) ? Mirrored(pair) : pair;
      // Lists two mirrored pairs once, from the lesser of them. A pair that is its own mirror
      // image makes a set of one and gains one line.
      if (pair <= twin) choices.push_back({pair, twin});
    }
    // Smaller budgets go first, so the fewest doublings win, and a sketch that is already balanced
    // comes back unchanged.
    for (int budget = 0; budget <= kMostDoublings; ++budget) {
      if (DoubleSome(sketch, choices, 0, budget)) return sketch;
    }
  }
  return std::nullopt;
}

std::optional<OneStrokeLevelData> Dress(const Sketch& sketch, int arrows, int triggers, Random& random) {
  constexpr int kAttempts = 2000;
  OneStrokeLevelData level{.nodes = sketch.ToFigure()};
  RandomPlayer player(level.nodes);
  for (int attempt = 0; attempt < kAttempts && level.steps.empty(); ++attempt) {
    if (const Stroke& stroke = player.Play(random); stroke.isSolved()) level.steps = stroke.steps();
  }
  if (level.steps.empty()) return std::nullopt;

  auto triggerNodes = sketch.Nodes();
  std::erase_if(triggerNodes, [&](int node) { return level.nodes.at(node).isWormHole(); });
  random.Shuffle(triggerNodes);
  triggerNodes.resize(std::min<size_t>(triggers, triggerNodes.size()));
  for (const int node : triggerNodes) level.nodes.at(node).triggerToChangeDirection = true;

  // Has to follow the placing of triggers, whose flags it reads.
  const auto passes = LastPasses(level);
  std::vector<PairKey> roomy;
  for (const auto& [pair, count] : sketch.lines) {
    if (HasRoomForArrow(sketch, pair)) roomy.push_back(pair);
  }
  random.Shuffle(roomy);

  std::set<PairKey> oneWay;
  const auto addArrow = [&](PairKey pair) {
    // The limit is checked for each of the two, so the mirror image is left out when the first
    // takes the last place.
    for (const PairKey& each : {pair, Mirrored(pair)}) {
      if (std::ssize(oneWay) < arrows && std::ranges::count(roomy, each) > 0) oneWay.insert(each);
    }
  };
  for (const int node : triggerNodes) {
    const auto turned = std::ranges::find_if(roomy, [&](PairKey pair) {
      return (pair.first == node || pair.second == node) && passes.at(pair).turned;
    });
    // Each trigger needs an arrow at its node that has been turned by its last pass; without one
    // the whole attempt fails. These arrows are not held to `arrows`.
    if (turned == roomy.end()) return std::nullopt;
    oneWay.insert(*turned);
  }
  // Loops over a copy, as addArrow inserts into `oneWay`. Mirror images of the triggers' arrows
  // come before any other pair.
  for (const PairKey& pair : std::set(oneWay)) addArrow(pair);
  for (const PairKey& pair : roomy) addArrow(pair);
  if (arrows > 0 && oneWay.empty()) return std::nullopt;
  for (const PairKey& pair : oneWay) MakeOneWay(level.nodes, passes.at(pair));
  return level;
}

float SuccessRate(const Figure& figure, int trials) {
  Random random;
  RandomPlayer player(figure);
  int successes = 0;
  for (int trial = 0; trial < trials; ++trial) successes += player.Play(random).isSolved();
  // `trials` must be above zero, as it is the divisor.
  return static_cast<float>(successes) / trials;
}

}  // namespace qm::one_stroke
