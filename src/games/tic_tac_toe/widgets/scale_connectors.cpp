/*
 * Draws the line through a row of cells as a background and several strokes laid over each other,
 * blended from an edge look to an inner one. LateUpdate recomputes the points when the object's
 * size changes and the colours when the canvas's visibility does. Init forces both.
 */
#include "games/tic_tac_toe/widgets/scale_connectors.h"

namespace qm::Noughtix {
namespace {

constexpr float kOvershootCells = 0.3f;
constexpr Color kBackgroundStart = Color::Rgb(0xffffff);
constexpr Color kBackgroundEnd = Color::Rgb(0xffffcb);

}  // namespace

ScaleConnectors::ScaleConnectors(int strokes) : BGLine(Child("Background").Add<Polyline>(CurrentLineWidth)) {
  // At least two strokes are needed, because Inwardness divides by their number less one.
  for (int i = 0; i < std::max(strokes, 2); ++i) _lines.emplace_back(Child("Stroke").Add<Polyline>());
}

void ScaleConnectors::Init() {
  if (Particles) Particles->SetActive(true);
  // Neither value can occur, so the next LateUpdate recomputes everything. A new start, end or
  // CurrentSize alone would go unnoticed, since only the size is compared.
  _size = Vec2(-1);
  _visibility = -1;
}

void ScaleConnectors::LateUpdate() {
  UpdateSize();
  UpdateVisibility();
}

void ScaleConnectors::UpdateSize() {
  if (Size() != _size) UpdateSizeNow();
}

void ScaleConnectors::UpdateSizeNow() {
  _size = Size();
  const auto side = static_cast<float>(BoardSize);
  // Moves the origin to the board's middle, in cells: on a board of 3, columns 0, 1 and 2 become
  // -1, 0 and 1. With a size of 900 they end up at -300, 0 and 300.
  const Vec2 a = Vec2(StartPos) - (side - 1) / 2;
  const Vec2 b = Vec2(EndPos) - (side - 1) / 2;
  const Vec2 overshoot = Normalized(b - a) * kOvershootCells;
  const Vec2 start = (a - overshoot) * _size / side;
  // CurrentSize is the share of the line drawn so far: 0 leaves it at the start, 1 reaches past
  // the last cell's centre by the overshoot.
  const Vec2 end = Lerp(start, (b + overshoot) * _size / side, CurrentSize);

  MoveParticles(end.x, end.y);
  for (int i = 0; i < std::ssize(_lines); ++i) {
    _lines[i]->width = Lerp(EdgeLineWidth, InnerLineWidth, Inwardness(i));
    _lines[i]->points = {start, end};
  }
  if (!isMenuLine) BGLine->width = CurrentLineWidth;
  BGLine->points = {start, end};
}

void ScaleConnectors::MoveParticles(float x, float y) {
  if (Particles) Particles->SetPosition({x, y});
}

float ScaleConnectors::Inwardness(int index) const {
  return static_cast<float>(index) / static_cast<float>(_lines.size() - 1);
}

void ScaleConnectors::SetLineColor(int index, Polyline& line) const {
  // Squaring keeps the outer strokes nearer the edge colour: the middle one of five has an
  // inwardness of 0.5 but takes only 0.25 of the inner colour.
  line.SetColor(Lerp(EdgeLineColor, InnerLineColor, Inwardness(index) * Inwardness(index)));
}

void ScaleConnectors::UpdateVisibility() {
  const Ref<Canvas> canvas = GetInParents<Canvas>();
  // A line outside any canvas is fully visible, and one on a disabled canvas not at all.
  const float visibility = !canvas ? 1 : canvas->Enabled() ? canvas->GroupAlpha() : 0;
  if (std::exchange(_visibility, visibility) == visibility) return;
  for (int i = 0; i < std::ssize(_lines); ++i) {
    // Restores the full colour first. Otherwise each change would multiply an already faded one,
    // and the line could not come back from 0.
    SetLineColor(i, *_lines[i]);
    _lines[i]->SetColor(_lines[i]->GetColor() * visibility);
  }
  BGLine->gradient = {{0, kBackgroundStart * visibility}, {1, kBackgroundEnd * visibility}};
}

}  // namespace qm::Noughtix
