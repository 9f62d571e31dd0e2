/*
 * Builds a pattern from strokes, each of which becomes a board with its nails. TryAdd takes a
 * group of strokes whole or not at all, after checks on nails, size, reach and overlap. Overlap,
 * contact and extent are judged by points sampled from the shapes, which TryAdd fills in just
 * before it calls Fits. Layers then sorts the finished pieces into an order from bottom to top.
 */
#include "levels/screw_puzzle/sketch.h"

#include <algorithm>
#include <numeric>

#include "games/screw_puzzle/rules/dimensions.h"

namespace qm::levels::screws {
namespace {

using ScrewPuzzle::LeftOf;

constexpr float kBarThickness = 0.84f;
// A board shrunk further than this has no rim left round its holes.
constexpr float kMinScale = 0.78f;
constexpr float kMinRim = 0.37f;
constexpr float kMinNailClearance = 0.4f;
constexpr float kSlotSpacing = 2 * ScrewPuzzle::kTapRadius + 0.02f;
constexpr float kSamePoint = 0.02f;
constexpr float kSamplePitch = 0.25f;
constexpr float kMaxSharedPart = 0.42f;
constexpr int kMaxBoardsOnNail = 4;

glm::vec2 CoreSize(BoardType type) { return 2.f * glm::abs(BoardShape::Of(type).core[0]); }

BoardType BarFor(float length) {
  for (const BoardType type : {BoardType::Beam, BoardType::LongBar, BoardType::Bar}) {
    if (length >= CoreSize(type).x * kBarThickness) return type;
  }
  return BoardType::ShortBar;
}

// The points lie on a grid of 0.25, so their number stands for the area: about 16 to a square
// unit.
Polygon Samples(const BoardShape& shape) {
  glm::vec2 low = shape.core[0], high = low;
  for (const glm::vec2 point : shape.core) low = glm::min(low, point), high = glm::max(high, point);
  Polygon samples;
  for (float y = low.y - shape.radius; y < high.y + shape.radius; y += kSamplePitch) {
    for (float x = low.x - shape.radius; x < high.x + shape.radius; x += kSamplePitch) {
      if (shape.Distance({x, y}) < 0) samples.emplace_back(x, y);
    }
  }
  return samples;
}

Piece MakePiece(const Stroke& stroke) {
  const glm::vec2 span = stroke.b - stroke.a;
  const float length = glm::length(span);
  Piece piece;
  piece.type = stroke.type;
  piece.position = (stroke.a + stroke.b) / 2.f;
  piece.degrees = glm::degrees(std::atan2(span.y, span.x));
  piece.nails = {stroke.a, stroke.b};
  switch (stroke.type) {
    case BoardType::Tile:
      piece.position = stroke.a;
      piece.nails = {stroke.a};
      break;
    case BoardType::ShortBar:
    case BoardType::Bar:
    case BoardType::LongBar:
    case BoardType::Beam:
      piece.type = BarFor(length);
      piece.scale = {length / CoreSize(piece.type).x, kBarThickness};
      break;
    case BoardType::Plate: piece.scale = {(length + 0.4f) / CoreSize(piece.type).x, 1}; break;
    case BoardType::Disc:
      // The edge lies 0.62 beyond both nails: when they are 2.7 apart, the radius is 1.97.
      piece.scale = glm::vec2((length / 2 + 0.62f) / BoardShape::Of(piece.type).radius);
      break;
    case BoardType::Square:
      piece.scale = glm::vec2(length / glm::length(CoreSize(piece.type)));
      piece.degrees -= 45;
      break;
    default: {
      // Divides by the length, so the ends must not coincide. A positive depth puts the board to
      // the left of the stroke, with its centre half the depth away.
      const glm::vec2 rise = LeftOf(span / length) * stroke.depth;
      piece.position += rise / 2.f;
      piece.scale = glm::vec2(length, std::abs(stroke.depth)) / CoreSize(piece.type);
      if (stroke.depth < 0) piece.degrees += 180;
      if (stroke.type == BoardType::L) {
        piece.nails[0] += rise;
        // The half turn alone would swing the arm over to b. Mirroring keeps it at a, where its
        // nail is.
        if (stroke.depth < 0) piece.scale.x = -piece.scale.x;
      }
    }
  }
  piece.shape = BoardShape::Of(piece.type, piece.scale).Moved(piece.position, piece.degrees);
  return piece;
}

bool Contains(const Polygon& points, glm::vec2 wanted) {
  return std::ranges::any_of(points,
                             [&](glm::vec2 point) { return glm::distance(point, wanted) < kSamePoint; });
}

// Looks for the corners in any order, so a bar drawn from b to a is the same as one from a to b.
bool AreSame(const Piece& a, const Piece& b) {
  return a.type == b.type &&
         std::ranges::all_of(a.shape.core, [&](glm::vec2 point) { return Contains(b.shape.core, point); });
}

// The part of `piece` that lies within `other`.
float SharedPart(const Piece& piece, const Piece& other) {
  const auto shared =
      std::ranges::count_if(piece.samples, [&](glm::vec2 p) { return other.shape.Distance(p) < 0; });
  return static_cast<float>(shared) / static_cast<float>(piece.samples.size());
}

// Whether so little of `piece` shows beside or under `other` that a player would miss it.
bool IsLostIn(const Piece& piece, const Piece& other) {
  // A narrow piece on a broad one of more than twice its size stays in sight, because Layers ranks
  // broad boards lowest.
  if (!piece.IsBroad() && other.IsBroad() && piece.samples.size() * 2 < other.samples.size()) return false;
  if (piece.type == BoardType::Tile && other.type != BoardType::Tile) return false;
  return SharedPart(piece, other) > kMaxSharedPart;
}

}  // namespace

Stroke Stroke::Turned(float degrees) const {
  return {type, ScrewPuzzle::Turned(a, degrees), ScrewPuzzle::Turned(b, degrees), depth};
}

bool Piece::IsBroad() const { return type == BoardType::Disc || (shape.solid && type != BoardType::Tile); }

bool Piece::Touches(const Piece& other) const {
  // Samples may stop up to a pitch short of the edge, so a pitch is added to the real gap. They
  // are taken from this piece alone, so the answer can depend on which of the two asks.
  constexpr float kGap = 0.08f + kSamplePitch;
  return std::ranges::any_of(samples, [&](glm::vec2 point) { return other.shape.Distance(point) < kGap; });
}

bool Sketch::TryAdd(const std::vector<Stroke>& strokes) {
  const size_t oldPieces = _pieces.size(), oldNails = _nails.size();
  bool sound = true;
  for (const Stroke& stroke : strokes) {
    Piece piece = MakePiece(stroke);
    if (std::ranges::any_of(_pieces, [&](const Piece& other) { return AreSame(piece, other); })) continue;
    for (const glm::vec2 nail : piece.nails) {
      if (Contains(_nails, nail)) continue;
      // Asked before the nail joins the list, as it would be too near to itself.
      sound = sound && HasRoomForSlot(nail);
      _nails.push_back(nail);
    }
    piece.group = _groups;
    _pieces.push_back(std::move(piece));
  }
  // This waits for the whole group, since a later board may lie across an earlier nail. A group of
  // nothing but repeats is refused here too.
  sound = sound && _pieces.size() > oldPieces && NailsAreSound();
  for (size_t i = oldPieces; sound && i < _pieces.size(); ++i) {
    _pieces[i].samples = Samples(_pieces[i].shape);
    sound = Fits(_pieces[i]);
  }
  if (sound) {
    ++_groups;
  } else {
    // What was added is at the end, so cutting both lists to their old length undoes the attempt.
    _pieces.resize(oldPieces);
    _nails.resize(oldNails);
  }
  return sound;
}

// Checks a piece against those before it.
bool Sketch::Fits(const Piece& piece) const {
  const float scale = std::min(std::abs(piece.scale.x), piece.scale.y);
  if (piece.IsBroad() ? scale < kMinScale / 2 : scale < kMinScale) return false;
  for (const glm::vec2 point : piece.shape.core) {
    if (glm::any(glm::greaterThan(glm::abs(point) + piece.shape.radius, kReach))) return false;
  }
  // The range ends at the address of the piece, so it must be an element of _pieces. Those after
  // it have no samples yet and are compared when their own turn comes.
  return std::none_of(_pieces.data(), &piece,
                      [&](const Piece& other) { return IsLostIn(piece, other) || IsLostIn(other, piece); });
}

bool Sketch::NailsAreSound() const {
  for (const glm::vec2 nail : _nails) {
    int held = 0;
    for (const Piece& piece : _pieces) {
      const float distance = piece.shape.Distance(nail);
      // A nail 0.3 inside a board leaves too thin a rim, and one 0.3 outside is too close to it.
      // At 0.5 inside it holds the board.
      if (distance > -kMinRim && distance < kMinNailClearance) return false;
      held += distance < 0;
    }
    if (held > kMaxBoardsOnNail) return false;
  }
  return true;
}

glm::vec2 Sketch::Extent() const {
  glm::vec2 low(0), high(0);
  for (const Piece& piece : _pieces) {
    for (const glm::vec2 point : piece.samples) low = glm::min(low, point), high = glm::max(high, point);
  }
  return (high - low) / 2.f;
}

int Sketch::ClusterCount() const {
  std::vector<int> cluster(_pieces.size());
  std::iota(cluster.begin(), cluster.end(), 0);
  int count = BoardCount();
  for (size_t i = 0; i < _pieces.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (cluster[i] == cluster[j] || !_pieces[i].Touches(_pieces[j])) continue;
      // The labels are passed as copies, because replace takes references and would otherwise
      // change the label that it is looking for halfway through.
      std::ranges::replace(cluster, int{cluster[i]}, int{cluster[j]});
      --count;
    }
  }
  return count;
}

std::vector<int> Sketch::Layers(int wanted) const {
  const auto touch = [this](int i, int j) {
    return _pieces[i].Touches(_pieces[j]) || _pieces[j].Touches(_pieces[i]);
  };
  const auto rank = [this](int i) {
    return _pieces[i].IsBroad() ? 0 : _pieces[i].type == BoardType::Tile ? 2 : 1;
  };
  std::vector<int> order(_pieces.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, rank);

  // Each batch is pieces of one group that keep clear of each other.
  std::vector<std::vector<int>> batches;
  for (const int i : order) {
    const auto batch = std::ranges::find_if(batches, [&](const std::vector<int>& members) {
      return _pieces[members[0]].group == _pieces[i].group &&
             std::ranges::none_of(members, [&](int j) { return touch(i, j); });
    });
    (batch == batches.end() ? batches.emplace_back() : *batch).push_back(i);
  }

  std::vector<int> layers(_pieces.size(), -1);
  int used = 0;
  for (const std::vector<int>& batch : batches) {
    const auto blocks = [&](int layer) {
      for (const int j : order) {
        // Unplaced pieces are at -1 and block nothing. A layer is also closed when a piece that
        // the batch touches lies higher but ranks lower than the batch's first. This is what puts
        // bars over plates, and tiles over both.
        const bool inTheWay = layers[j] == layer || (layers[j] > layer && rank(j) < rank(batch[0]));
        if (inTheWay && std::ranges::any_of(batch, [&](int i) { return touch(i, j); })) return true;
      }
      return false;
    };
    // Batches open a layer each until there are as many as wanted; later ones take the lowest that
    // is not blocked. With 3 wanted, the fourth batch starts from 0. Nothing blocks a layer above
    // all those in use, so the search ends, though it may go past the wanted number.
    int layer = used < wanted ? used : 0;
    while (blocks(layer)) ++layer;
    for (const int i : batch) layers[i] = layer;
    used = std::max(used, layer + 1);
  }
  return layers;
}

// Negative inside a board, where the deepest one counts. It is never more than the length of
// kReach, which is also the answer for an empty sketch.
float Sketch::Distance(glm::vec2 point) const {
  float nearest = glm::length(kReach);
  for (const Piece& piece : _pieces) nearest = std::min(nearest, piece.shape.Distance(point));
  return nearest;
}

bool Sketch::HasRoomForSlot(glm::vec2 point) const {
  return std::ranges::all_of(_nails,
                             [&](glm::vec2 nail) { return glm::distance(nail, point) >= kSlotSpacing; });
}

}  // namespace qm::levels::screws
