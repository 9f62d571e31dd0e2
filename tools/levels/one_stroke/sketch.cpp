/*
 * Keeps a figure as a count of lines for each pair of nodes and derives the rest from that map on
 * demand. Parse fills the map from text, Degrees feeds both Nodes and the balance check, and
 * ToFigure turns the result into the form that the game's rules use.
 */
#include "levels/one_stroke/sketch.h"

#include <set>
#include <sstream>

#include "levels/common/symmetry.h"

namespace qm::one_stroke {

Sketch Sketch::Parse(std::string_view polylines) {
  Sketch sketch;
  std::istringstream words{std::string(polylines)};
  int last = kNoNode;
  for (std::string word; words >> word;) {
    // "48" is column 4, row 8. A word of one character makes at() throw.
    const int node = (word.at(1) - '0') * kGridSide + (word.at(0) - '0');
    if (last != kNoNode) ++sketch.lines[KeyOf(last, node)];
    // A comma lifts the pen: after "00, 40" there is no line between the two.
    last = word.ends_with(',') ? kNoNode : node;
  }
  return sketch;
}

int Sketch::LineCount() const {
  int total = 0;
  for (const auto& [pair, count] : lines) total += count;
  return total;
}

// In ascending order, and only nodes with a line; a wormhole without one is left out.
std::vector<int> Sketch::Nodes() const {
  std::vector<int> nodes;
  for (const auto& [node, degree] : Degrees()) nodes.push_back(node);
  return nodes;
}

std::map<int, int> Sketch::Degrees() const {
  std::map<int, int> degrees;
  for (const auto& [pair, count] : lines) {
    degrees[pair.first] += count;
    degrees[pair.second] += count;
  }
  return degrees;
}

bool Sketch::IsBalanced() const {
  auto degrees = Degrees();
  // What goes into one wormhole comes out of the other, so those two need equal degrees, odd or even.
  int looseEnds = 0;
  if (wormHoles) {
    looseEnds = std::abs(degrees[wormHoles->first] - degrees[wormHoles->second]);
    // Cleared so that odd wormholes are not counted again below: degrees 3 and 3 add nothing, 3
    // and 5 add two loose ends.
    degrees[wormHoles->first] = degrees[wormHoles->second] = 0;
  }
  for (const auto& [node, degree] : degrees) looseEnds += degree % 2;
  return looseEnds <= 2;
}

Figure Sketch::ToFigure() const {
  Figure figure;
  for (const auto& [pair, count] : lines) {
    for (const auto& [from, to] : {pair, PairKey{pair.second, pair.first}}) {
      figure[from].nodeIndex = from;
      for (int i = 0; i < count; ++i) figure[from].addTwoWayNode(to);
    }
  }
  if (wormHoles) {
    // Both wormholes need a line of their own, or at() throws.
    figure.at(wormHoles->first).wormHoleIndex = wormHoles->second;
    figure.at(wormHoles->second).wormHoleIndex = wormHoles->first;
  }
  return figure;
}

std::vector<PairKey> Sketch::OutlineKey() const {
  return levels::LeastOverSymmetries([&](int symmetry) {
    // Each used row is replaced by its rank: rows 0, 4 and 8 become 0, 1 and 2, just as rows 0, 1
    // and 2 do.
    std::set<int> rows, columns;
    for (const int node : Nodes()) {
      rows.insert(levels::MapIndex(symmetry, kGridSide, node) / kGridSide);
      columns.insert(levels::MapIndex(symmetry, kGridSide, node) % kGridSide);
    }
    // Counting only the rows and columns in use takes the stretch out.
    const auto squeezed = [&](int node) {
      const int image = levels::MapIndex(symmetry, kGridSide, node);
      return static_cast<int>(std::distance(rows.begin(), rows.find(image / kGridSide)) * kGridSide +
                              std::distance(columns.begin(), columns.find(image % kGridSide)));
    };
    std::vector<PairKey> key;
    // Counts and wormholes stay out of the key, so doubling a line does not make a new outline.
    // Sorting is needed because a symmetry changes the order of the pairs.
    for (const auto& [pair, count] : lines) key.push_back(KeyOf(squeezed(pair.first), squeezed(pair.second)));
    std::ranges::sort(key);
    return key;
  });
}

}  // namespace qm::one_stroke
