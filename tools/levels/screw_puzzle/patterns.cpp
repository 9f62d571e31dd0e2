/*
 * Grows symmetric patterns by trial and error. A frame supplies the nodes where nails may go and a
 * function that repeats a stroke all over the pattern; Grow draws random strokes between nodes and
 * adds each with its images as one group. BestOf repeats this with new frames until enough
 * patterns are full, connected and good looking, and returns the best of them. The three kinds of
 * pattern differ in their frame alone.
 */
#include "levels/screw_puzzle/patterns.h"

#include <algorithm>
#include <functional>

namespace qm::levels::screws {
namespace {

using ScrewPuzzle::LeftOf;
using ScrewPuzzle::Turned;
using Strokes = std::vector<Stroke>;

constexpr glm::vec2 kGridReach{4.05f, 4.95f};
// A level stroke across the whole grid is 8.1 long and just passes; an upright one of 9.9 does
// not.
constexpr float kMaxLength = 8.2f;
constexpr int kTriesPerPattern = 260;
// Of this many sound patterns the best looking is taken.
constexpr int kShortlist = 3;
constexpr float kMinLooks = 0.55f;
constexpr int kMaxNails = 21;

// Where nails may go, and the images that each stroke has in the pattern.
struct Frame {
  Polygon nodes;
  std::function<Strokes(const Stroke&)> images;
  bool keepsToGrid = true;  // Strokes run level, upright or from a cell's corner to its opposite.
  // Stays zero for rosettes, so it may be divided by only where keepsToGrid holds.
  glm::vec2 cell{};
};

// Spreads the nodes evenly from -kGridReach to kGridReach, edges included: 4 columns and 5 rows
// give cells of 2.7 by 2.475. There must be at least two of both.
Frame Grid(int columns, int rows) {
  Frame frame;
  frame.cell = 2.f * kGridReach / glm::vec2(columns - 1, rows - 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      frame.nodes.push_back(glm::vec2(column, row) * frame.cell - kGridReach);
    }
  }
  return frame;
}

Frame LatticeFrame(Random& random, int boards) {
  static constexpr glm::ivec2 kCoarse[] = {{3, 3}, {3, 4}, {4, 4}, {3, 5}, {4, 5}, {5, 5}};
  static constexpr glm::ivec2 kFine[] = {{4, 4}, {4, 5}, {5, 5}, {5, 6}, {4, 6}, {5, 7}, {3, 5}};
  const glm::ivec2 size = boards < 9 ? random.Pick(kCoarse) : random.Pick(kFine);
  Frame frame = Grid(size.x, size.y);
  // A stroke on an axis coincides with some of its images. They are returned all the same, because
  // TryAdd drops repeats.
  frame.images = [bothWays = random.Chance(0.65f)](const Stroke& stroke) -> Strokes {
    if (!bothWays) return {stroke, stroke.Mirrored()};
    return {stroke, stroke.Mirrored(), stroke.Turned(180), stroke.Mirrored().Turned(180)};
  };
  return frame;
}

Frame StackFrame(Random& random, int boards) {
  const int rows = boards < 9 ? random.Range(4, 6) : random.Range(4, 8);
  Frame frame = Grid(random.Range(3, 6), rows);
  const float period = frame.cell.y * static_cast<float>(rows > 4 && random.Chance(0.6f) ? 2 : 1);
  frame.images = [period, rows](const Stroke& stroke) {
    Strokes images;
    for (int tier = -rows; tier <= rows; ++tier) {
      const Stroke copy = stroke.Shifted({0, period * static_cast<float>(tier)});
      const float rise = copy.depth * LeftOf(glm::normalize(copy.b - copy.a)).y;
      // A copy stays when its ends and the side that its depth reaches to are within the grid.
      // With five rows, a level stroke on the bottom row gets five tiers at a period of one cell,
      // and three at a period of two.
      const float reach = std::max({std::abs(copy.a.y), std::abs(copy.b.y), std::abs(copy.a.y + rise)});
      if (reach < kGridReach.y + 0.01f) images.insert(images.end(), {copy, copy.Mirrored()});
    }
    return images;
  };
  return frame;
}

Frame RosetteFrame(Random& random, int boards) {
  const int folds = random.Range(3, std::clamp(boards, 4, 8) + 1);
  const float step = 360.f / static_cast<float>(folds);
  // All of these starts leave the nodes symmetric about the upright axis, so the mirror image of a
  // stroke between nodes ends on nodes too.
  const float start = folds % 2 == 0 && random.Chance(0.5f) ? step / 2 : random.Chance(0.7f) ? 0.f : 180.f;
  const float outer = random.Range(4.15f, 4.35f);
  const float stretch = random.Range(1.06f, 1.16f);

  Frame frame;
  frame.keepsToGrid = false;
  frame.nodes = {{0, 0}};
  const float between = folds < 6 && random.Chance(0.5f) ? outer : random.Range(1.9f, 3.2f);
  for (const glm::vec2 ring : {glm::vec2(outer, 0), {between, step / 2}, {random.Range(1.4f, 2.4f), 0}}) {
    for (int i = 0; i < folds; ++i) {
      frame.nodes.push_back(Turned({0, ring.x}, start + ring.y + step * static_cast<float>(i)));
    }
  }
  const bool pinwheel = folds >= 5 && random.Chance(0.3f);
  frame.images = [=](const Stroke& stroke) {
    // Only solid blades may all turn one way: thin arms that do would make a hooked cross.
    const bool mirrored = !pinwheel || !BoardShape::Of(stroke.type).solid;
    Strokes images;
    for (int i = 0; i < folds; ++i) images.push_back(stroke.Turned(step * static_cast<float>(i)));
    for (int i = 0; mirrored && i < folds; ++i) images.push_back(images[i].Mirrored());
    // The wall is taller than it is wide.
    for (Stroke& image : images) image.a.y *= stretch, image.b.y *= stretch;
    return images;
  };
  return frame;
}

// A pattern keeps to bars and one or two other shapes.
std::vector<BoardType> ChooseShapes(Random& random) {
  using enum BoardType;
  // Shapes go into the list twice, as the bars do, so a bar comes up in half of the picks beside
  // one other shape and in a third beside two.
  static constexpr BoardType kShapes[] = {Tile, Plate, Disc, Square, L, Triangle, U, V, W};
  std::vector<BoardType> shapes = {Bar, Bar};
  for (int i = random.Range(1, 3); i > 0; --i) shapes.insert(shapes.end(), 2, random.Pick(kShapes));
  return shapes;
}

// Whether the stroke has proportions that suit its shape and the frame.
bool IsComely(const Stroke& stroke, const Frame& frame) {
  const glm::vec2 span = glm::abs(stroke.b - stroke.a);
  const float length = glm::length(span);
  if (length < 1 || length > kMaxLength) return false;
  const bool straight = !frame.keepsToGrid || std::min(span.x, span.y) < 0.01f;
  const bool diagonal = !frame.keepsToGrid || std::abs(span.x / frame.cell.x - span.y / frame.cell.y) < 0.01f;
  switch (stroke.type) {
    case BoardType::Bar: return straight || diagonal || std::abs(span.x - span.y) < 1;
    case BoardType::Tile: return straight || std::abs(span.x - span.y) < 0.01f;
    case BoardType::Disc: return straight && length < 2.76f;
    // The stroke joins opposite corners, so a straight one stands the square on its corner and one
    // at 45 degrees sets it level.
    case BoardType::Square: return length < 4.3f && (straight || std::abs(span.x - span.y) < 0.01f);
    case BoardType::Plate: return straight && length < 5.5f && length > 2;
    case BoardType::W: return straight && length > 2.7f * std::abs(stroke.depth);
    case BoardType::Triangle: return straight && length < 5.5f && length > std::abs(stroke.depth);
    default: return straight && length < 2.6f * std::abs(stroke.depth);
  }
}

Stroke RandomStroke(Random& random, const Frame& frame, BoardType type) {
  // Goes on until a stroke is comely. A shape may fit no two nodes of this frame, so after 40
  // tries bars are drawn instead.
  for (int tries = 0;; ++tries) {
    Stroke stroke{tries < 40 ? type : BoardType::Bar, random.Pick(frame.nodes), random.Pick(frame.nodes)};
    // The types from L on have a depth, so their order in the enum matters. On a grid the depth is
    // one cell, which puts the far side on the next line of nodes; the sign chooses the side.
    if (stroke.type >= BoardType::L && stroke.a != stroke.b) {
      const bool level = std::abs(stroke.a.y - stroke.b.y) < 0.01f;
      stroke.depth = !frame.keepsToGrid ? random.Range(1.4f, 2.6f) : level ? frame.cell.y : frame.cell.x;
      if (random.Chance(0.5f)) stroke.depth = -stroke.depth;
    }
    if (IsComely(stroke, frame)) return stroke;
  }
}

Sketch Grow(Random& random, const Frame& frame, int boards) {
  const std::vector<BoardType> shapes = ChooseShapes(random);
  const int maxNails = std::min(kMaxNails, boards + 4);
  Sketch sketch;
  for (int i = 0; i < kTriesPerPattern && sketch.BoardCount() < boards; ++i) {
    // The limits can be checked only with the whole group in place, so it is added to a copy that
    // is dropped if it passes them. For 10 boards they are 11 boards and 14 nails. The tries may
    // run out with too few boards, which BestOf checks.
    Sketch grown = sketch;
    if (!grown.TryAdd(frame.images(RandomStroke(random, frame, random.Pick(shapes))))) continue;
    if (grown.BoardCount() <= boards + 1 && grown.NailCount() <= maxNails) sketch = std::move(grown);
  }
  return sketch;
}

// Higher for patterns that spread over the wall without heaping up.
float Looks(const Sketch& sketch) {
  constexpr float kPitch = 0.4f;
  int near = 0, heaped = 0, total = 0;
  for (float y = -kGridReach.y; y < kGridReach.y; y += kPitch) {
    for (float x = -kGridReach.x; x < kGridReach.x; x += kPitch, ++total) {
      near += sketch.Distance({x, y}) < 0.7f;
      const auto covers = [&](const Piece& piece) { return piece.shape.Distance({x, y}) < 0; };
      heaped += std::ranges::count_if(sketch.Pieces(), covers) > 1;
    }
  }
  const auto shaped =
      std::ranges::count_if(sketch.Pieces(), [](const Piece& piece) { return piece.shape.core.size() != 2; });
  // With 80% of the points near a board and 5% under two or more, the score is 0.8 - 0.15 = 0.65,
  // which passes kMinLooks even without the bonus for a shaped board.
  return static_cast<float>(near - 3 * heaped) / static_cast<float>(total) + (shaped > 0 ? 0.15f : 0);
}

// Does not stop before three patterns pass, so the number of boards must be one that the frames
// can reach. Looks samples the whole grid and therefore comes last.
Sketch BestOf(Random& random, int boards, Frame (*makeFrame)(Random&, int)) {
  std::vector<Sketch> shortlist;
  while (shortlist.size() < kShortlist) {
    Sketch sketch = Grow(random, makeFrame(random, boards), boards);
    const bool fills = glm::all(glm::greaterThan(sketch.Extent(), kReach * 0.75f));
    if (sketch.BoardCount() < boards || !fills || sketch.ClusterCount() > 1) continue;
    if (Looks(sketch) >= kMinLooks) shortlist.push_back(std::move(sketch));
  }
  return *std::ranges::max_element(shortlist, {}, Looks);
}

}  // namespace

// These return the number of boards asked for or one more: BestOf refuses fewer, and Grow refuses
// more.
Sketch DrawLattice(Random& random, int boards) { return BestOf(random, boards, LatticeFrame); }
Sketch DrawStack(Random& random, int boards) { return BestOf(random, boards, StackFrame); }
Sketch DrawRosette(Random& random, int boards) { return BestOf(random, boards, RosetteFrame); }

}  // namespace qm::levels::screws
