/*
 * Draws one random figure by simulated annealing. A symmetry group is picked, nodes are scattered
 * in whole sets of images, and the possible lines between them are gathered into orbits, whose
 * flaws and mutual clashes are worked out once. Annealing then changes the line count of one orbit
 * at a time, so the drawing stays symmetric throughout, and scores each state with Measure. The
 * best state that passes the hard rules becomes the sketch; when there is none, the caller gets
 * nothing and has to try again.
 */
#include "levels/one_stroke/ornament.h"

#include <array>
#include <numeric>
#include <set>

#include "levels/common/symmetry.h"
#include "levels/one_stroke/geometry.h"

namespace qm::one_stroke {
namespace {

using Group = std::vector<int>;  // Symmetries as levels::MapIndex numbers them.

// Far above the other penalties. Each clash adds up to its full value over both orbits, so a
// single forbidden one passes the limit of half this that Measure sets.
constexpr float kForbidden = 100;
constexpr float kLeastNodeDistance = 2;
constexpr float kLeastAngleAtNode = 26;
constexpr float kLeastCrossingAngle = 44;
constexpr int kMostMissingLines = 2;
constexpr int kAnnealSteps = 1500;
constexpr float kStartHeat = 4, kEndHeat = 0.25f;

int Image(int symmetry, int node) { return levels::MapIndex(symmetry, kGridSide, node); }

// Mirrors come up in 64% of cases, two mirrors in 26%, quarter turns in 8.5% and a half turn in
// 1.5%. Each group holds symmetry 0, so a node is among its own images.
const Group& PickGroup(Random& random) {
  static const Group mirror{0, 1}, twoMirrors{0, 1, 2, 3}, halfTurn{0, 3}, quarterTurns{0, 3, 5, 6};
  const float roll = random.Value();
  return roll < 0.64f ? mirror : roll < 0.9f ? twoMirrors : roll < 0.985f ? quarterTurns : halfTurn;
}

std::vector<int> ScatterNodes(const Group& group, int count, Random& random) {
  // Keeping to even rows or columns makes nodes line up, which is most of what looks deliberate.
  const int columnStep = random.Chance(0.55f) ? 2 : 1, rowStep = random.Chance(0.55f) ? 2 : 1;
  std::vector<int> nodes;
  // A whole set of images goes in at once, so the result may exceed `count` by a few nodes; when
  // the attempts run out it may also fall short.
  for (int attempt = 0; attempt < 20 * count && std::ssize(nodes) < count; ++attempt) {
    const int row = random.Range(0, kGridSide) / rowStep * rowStep;
    const int column =
        random.Chance(0.15f) ? kGridSide / 2 : random.Range(0, kGridSide) / columnStep * columnStep;
    // The new images are tested against each other as well as against the old nodes: a node just
    // off a mirror axis is refused because its image would crowd it.
    std::set<int> grown(nodes.begin(), nodes.end());
    for (const int symmetry : group) grown.insert(Image(symmetry, row * kGridSide + column));
    const auto isCrowded = [&](int a) {
      return std::ranges::any_of(
          grown, [&](int b) { return a != b && glm::distance(PointOf(a), PointOf(b)) < kLeastNodeDistance; });
    };
    if (std::ranges::none_of(grown, isCrowded)) nodes.assign(grown.begin(), grown.end());
  }
  return nodes;
}

// Level, upright and diagonal lines look drawn; the further a slope is from those, the less it does.
float SlopeFlaw(PairKey pair) {
  const glm::ivec2 span = glm::abs(SpanOf(pair));
  // Dividing by the common divisor leaves the plain slope: a span of 4 by 2 gives 2, a level one
  // of 3 by 0 gives 1, and 3 by 2 gives 3, the worst class.
  const int steepness = std::max(span.x, span.y) / std::gcd(span.x, span.y);
  return steepness == 1 ? 0 : steepness == 2 ? 0.2f : 0.55f;
}

float Clash(PairKey a, PairKey b) {
  constexpr float kCrossingFlaw = 0.6f;
  const bool meet = a.first == b.first || a.first == b.second || a.second == b.first || a.second == b.second;
  // Lines that meet at a node are judged by their angle alone; Crossing is asked only about lines
  // without a common end.
  if (meet) return AngleBetween(a, b) < kLeastAngleAtNode ? kForbidden : 0;
  if (!Crossing(a, b)) return 0;
  return AngleBetween(a, b) < kLeastCrossingAngle ? kForbidden : kCrossingFlaw;
}

// Chooses how many lines each set of like pairs gets.
class Loom {
 public:
  Loom(const OrnamentBrief& brief, const Group& group, std::vector<int> nodes,
       std::optional<PairKey> wormHoles)
      : _brief(brief), _nodes(std::move(nodes)), _wormHoles(wormHoles) {
    for (const int a : _nodes) {
      for (const int b : _nodes) {
        if (a < b) AddOrbit(group, {a, b});
      }
    }
    // The table needs the full list of orbits, so it is filled only after the last AddOrbit.
    // Measure then just adds up entries.
    for (Orbit& orbit : _orbits) {
      for (const Orbit& other : _orbits) orbit.clashes.push_back(ClashOf(orbit, other));
    }
  }

  std::optional<Ornament> Anneal(Random& random) {
    std::optional<Ornament> best;
    float flaws = Measure().flaws;
    for (int step = 0; step < kAnnealSteps && !_orbits.empty(); ++step) {
      const float heat = std::lerp(kStartHeat, kEndHeat, static_cast<float>(step) / kAnnealSteps);
      const int changed = random.Range(0, static_cast<int>(_orbits.size()));
      const int before = _orbits[changed].count;
      const int most = !_brief.multipleLines ? 1 : random.Chance(0.25f) ? 3 : 2;
      // Steps round the range 0 to `most` to a different count: with most 2, a count of 1 becomes
      // 2 or 0. A 3 left from an earlier step becomes 1 or 2.
      _orbits[changed].count = (before + random.Range(1, most + 1)) % (most + 1);
      const Measures now = Measure();
      // Improvements are always taken, setbacks by chance: a rise of 2 passes with probability
      // 0.61 at heat 4 but 0.0003 at heat 0.25. This lets early steps leave a poor arrangement.
      if (now.flaws > flaws && !random.Chance(std::exp((flaws - now.flaws) / heat))) {
        _orbits[changed].count = before;
        continue;
      }
      flaws = now.flaws;
      // The best sound state is kept apart, since the walk may move on to worse ones.
      if (now.sound && (!best || flaws < best->flaws)) best = {ToSketch(), flaws};
    }
    return best;
  }

 private:
  // A pair and its images.
  struct Orbit {
    std::vector<PairKey> pairs;
    float flaws = 0;
    std::vector<float> clashes;  // With each orbit, this one included.
    int count = 0;
  };

  struct Measures {
    float flaws;
    bool sound;
  };

  void AddOrbit(const Group& group, PairKey pair) {
    std::set<PairKey> images;
    for (const int symmetry : group)
      images.insert(KeyOf(Image(symmetry, pair.first), Image(symmetry, pair.second)));
    const bool grazes = std::ranges::any_of(_nodes, [&](int node) { return Grazes(pair, node); });
    // Each orbit is reached from every one of its pairs, and only its least pair adds it. Testing
    // that one pair for grazing is enough because the nodes are symmetric too. The wormholes never
    // get a line between them.
    if (*images.begin() != pair || grazes || (_wormHoles && images.contains(*_wormHoles))) return;
    // A line on the outline can have a negative flaw, which draws the annealing towards closing
    // the outline.
    const float flaw = SlopeFlaw(pair) - (IsOnOutline(pair) ? 0.3f : 0);
    _orbits.push_back({.pairs = {images.begin(), images.end()}, .flaws = flaw * images.size()});
  }

  bool IsOnOutline(PairKey pair) const {
    const glm::vec2 span = SpanOf(pair), normal{-span.y, span.x};
    // The sign tells on which side of the line a node lies. Nodes on the line itself give 0 and
    // count for both sides.
    const auto side = [&](int node) { return glm::dot(PointOf(node) - PointOf(pair.first), normal); };
    return std::ranges::all_of(_nodes, [&](int node) { return side(node) >= 0; }) ||
           std::ranges::all_of(_nodes, [&](int node) { return side(node) <= 0; });
  }

  static float ClashOf(const Orbit& a, const Orbit& b) {
    float total = 0;
    // One pair stands for its whole orbit, since the symmetries carry its clashes over to the
    // others.
    for (const PairKey& other : b.pairs) total += other == a.pairs[0] ? 0 : Clash(a.pairs[0], other);
    // Each clash is met again from its other side.
    return total * a.pairs.size() / 2;
  }

  Measures Measure() const {
    std::array<int, kGridPoints> degrees{}, neighbours{};
    std::array<glm::vec2, kGridPoints> pulls{};  // The sum of the directions in which lines leave a node.
    float flaws = 0, clashes = 0;
    int lines = 0, extraLines = 0;
    for (const Orbit& orbit : _orbits) {
      if (orbit.count == 0) continue;
      flaws += orbit.flaws - (orbit.count == 3 ? 0.6f : 0);
      for (size_t i = 0; i < _orbits.size(); ++i) clashes += _orbits[i].count > 0 ? orbit.clashes[i] : 0;
      for (const auto& [a, b] : orbit.pairs) {
        lines += orbit.count;
        extraLines += orbit.count - 1;
        const glm::vec2 direction = glm::normalize(SpanOf({a, b}));
        // Opposite directions cancel, so a node in the middle of a straight line ends up with a
        // pull near zero.
        pulls[a] += direction;
        pulls[b] -= direction;
        for (const int node : {a, b}) {
          degrees[node] += orbit.count;
          ++neighbours[node];
        }
      }
    }

    int oddNodes = 0, looseNodes = 0;
    for (const int node : _nodes) {
      const bool isWormHole = _wormHoles && (node == _wormHoles->first || node == _wormHoles->second);
      oddNodes += !isWormHole && degrees[node] % 2;
      // Counts neighbours, not lines, so a doubled line to a single neighbour is still loose. A
      // scattered node without lines is loose too, which makes a sound figure use all its nodes.
      looseNodes += neighbours[node] < 2;
      // Corners alone make an outline; junctions make a puzzle. A bead on a straight line adds nothing.
      if (neighbours[node] == 2) flaws += glm::length(pulls[node]) < 0.1f ? 1.5f : 0.35f;
    }
    const int wantedExtra = _brief.multipleLines ? std::max(1, _brief.lines / 6) : 0;
    // Two odd nodes are free, as one stroke may start at one and end at the other.
    const int faults = std::max(oddNodes - 2, 0) + looseNodes + (wantedExtra > 0 && extraLines == 0);
    flaws +=
        clashes + 2.0f * faults + 0.8f * std::abs(lines - _brief.lines) + std::abs(extraLines - wantedExtra);
    // Too few lines rule a state out, at more than two below the brief; too many only cost flaws.
    return {flaws, faults == 0 && clashes < kForbidden / 2 && lines >= _brief.lines - kMostMissingLines};
  }

  Sketch ToSketch() const {
    Sketch sketch{.wormHoles = _wormHoles};
    for (const Orbit& orbit : _orbits) {
      if (orbit.count == 0) continue;
      for (const PairKey& pair : orbit.pairs) sketch.lines[pair] = orbit.count;
    }
    return sketch;
  }

  OrnamentBrief _brief;
  std::vector<int> _nodes;
  std::optional<PairKey> _wormHoles;
  std::vector<Orbit> _orbits;
};

}  // namespace

std::optional<Ornament> DrawOrnament(const OrnamentBrief& brief, Random& random) {
  const Group& group = PickGroup(random);
  const float nodesPerLine = brief.multipleLines ? random.Range(0.36f, 0.5f) : random.Range(0.42f, 0.58f);
  auto nodes = ScatterNodes(group, static_cast<int>(1.5f + brief.lines * nodesPerLine), random);
  if (!FillsBoard(nodes)) return std::nullopt;

  std::optional<PairKey> wormHoles;
  if (brief.wormHoles) {
    // Two images of one node have equal degrees, as wormholes must.
    const int node = random.Pick(nodes);
    wormHoles = KeyOf(node, Image(random.Pick(group), node));
    // Also refuses a node paired with itself, which happens when symmetry 0 is picked or the node
    // lies on an axis.
    if (glm::length(SpanOf(*wormHoles)) < 2 * kLeastNodeDistance) return std::nullopt;
  }
  return Loom(brief, group, std::move(nodes), wormHoles).Anneal(random);
}

}  // namespace qm::one_stroke
