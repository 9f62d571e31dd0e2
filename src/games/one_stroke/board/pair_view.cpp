/*
 * Draws what joins two nodes. PairView holds the geometry, colours and arrow, while
 * OneStrokeNodeLines turns the state of a NodePair into calls on it. Ends are kept under a sorted
 * key, so lines and band do not depend on the pair's direction; only the arrow reads nodeIndex1
 * and nodeIndex2 as tail and head.
 */
#include "games/one_stroke/board/pair_view.h"

#include <fmt/format.h>

#include "games/one_stroke/board/art.h"

namespace qm::one_stroke {
namespace {

constexpr float kArrowSize = 76;
constexpr float kSwingSeconds = 0.3f;
constexpr float kGlowWidth = 36, kGlowAlpha = 0.2f;

}  // namespace

std::string PairView::getNodeLinesString(int nodeIndex1, int nodeIndex2) {
  const auto [low, high] = KeyOf(nodeIndex1, nodeIndex2);
  return fmt::format("{}-{}", low, high);
}

PairView::PairView(const OneStrokeAreaUtils& area, const NodePair& pair)
    : _area(area), _key(KeyOf(pair.nodeIndex1, pair.nodeIndex2)) {
  SetName(getNodeLinesString(pair.nodeIndex1, pair.nodeIndex2));
  const Vec2 middle = (area.getNodePosition(_key.first) + area.getNodePosition(_key.second)) / 2.0f;
  _arrow = Child("Arrow", Place::Center(middle, Vec2(kArrowSize))).Add<Image>(art::kArrow);
  _arrow->SetActive(false);
}

void PairView::createLines(int lineCount, Color color, float width) {
  _lines = _area.getLinePointsForTwoNodes(_key.first, _key.second, lineCount);
  _lineColor = color;
  _lineWidth = width;
  DrawnChanged();
}

void PairView::setBand(Color color, float width) {
  _bandColor = color;
  _bandWidth = width;
  DrawnChanged();
}

void PairView::setArrow(const NodePair& pair, Color color) {
  _arrow->SetActive(true);
  _arrow->SetColor(color);
  // Show runs on each redraw, so an unchanged head returns here and leaves a swing in progress
  // alone.
  if (pair.nodeIndex2 == _arrowHead) return;

  const float angle =
      AngleOf(_area.getNodePosition(pair.nodeIndex2) - _area.getNodePosition(pair.nodeIndex1));
  // The first arrow has no earlier head and is set straight to its angle. Later the head can only
  // be the other end, so the arrow starts half a turn back: for an angle of 90 it swings from -90
  // to 90.
  const bool swings = std::exchange(_arrowHead, pair.nodeIndex2) != kNoNode;
  // An unfinished swing would go on changing the rotation set below.
  _swing.Stop();
  _arrow->SetRotation(swings ? angle - 180 : angle);
  if (swings) _swing = TweenRotation(_arrow, angle, kSwingSeconds).Ease(Ease::OutBack);
}

void PairView::Draw(Painter& painter) {
  // The band is painted first so that the lines lie on top of it; an alpha of 0 means there is
  // none.
  if (_bandColor.a > 0) {
    const std::array ends{_area.getNodePosition(_key.first), _area.getNodePosition(_key.second)};
    painter.DrawLine(ends, {.width = _bandWidth, .color = _bandColor});
  }
  for (const auto& line : _lines) painter.DrawLine(line, {.width = _lineWidth, .color = _lineColor});
}

void OneStrokeNodeLines::Show(const NodePair& pair) {
  if (pair.twoWay) {
    setLines(pair);
  } else {
    setOneDirectionLines(pair);
  }
}

void OneStrokeNodeLines::setLines(const NodePair& pair) {
  const Color color = pair.linesLeft == 0 ? art::greenColor
                      : pair.isPurple     ? art::purpleColor
                                          : art::whiteColor;
  // A finished pair has no lines left but still draws one, in the green chosen above.
  const int count = std::max(pair.linesLeft, 1);
  // One line has the full width, two have 2/3 of it each, and three have 1/3 each.
  createLines(count, color, art::kLineWidth * (count == 2 ? 2.0f / 3 : 1.0f / count));
  // The glow tells a drawn line from a white one by its shape as well as its colour.
  setBand(art::greenColor.WithAlpha(pair.linesLeft == 0 ? kGlowAlpha : 0), kGlowWidth);
}

void OneStrokeNodeLines::setOneDirectionLines(const NodePair& pair) {
  // Must come first, because lineColor() returns the colour that setLines has just stored.
  setLines(pair);
  setArrow(pair, lineColor());
}

}  // namespace qm::one_stroke
