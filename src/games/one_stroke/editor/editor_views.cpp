/*
 * Shows a LevelDraft in the editor. After a change the editor calls Show on the node and line
 * views, which bring themselves into line with the draft. Each node repaints from its type, its
 * place in the steps and whether it is selected. Each pair matches its line count and then its
 * arrow.
 */
#include "games/one_stroke/editor/editor_views.h"

#include "foundation/theme/palette.h"
#include "games/one_stroke/board/art.h"

namespace qm::one_stroke {
namespace {

constexpr float kTouchWidth = 110;
constexpr float kPulseScale = 1.2f;
// Lines and arrows pass over the points that the figure does not use.
constexpr int kUnusedPointOrder = 0, kLinesOrder = 1, kUsedPointOrder = 2;
constexpr float kLabelSize = 48;
constexpr float kUnusedLabelAlpha = 0.6f;
constexpr Vec2 kLabelAside{44, -50};
constexpr Color kLineColor{0.023f, 0.278f, 0.78f};
constexpr Color kArrowColor{0.243137f, 0.81176f, 0.8784314f};
constexpr Color kGuideColor = Color::Rgb(0x8a8a99, 0.7f);
// Thin enough for three lines to lie side by side.
constexpr float kLineWidth = 7;
// A pale backing keeps the dark blue lines legible in the well.
constexpr Color kBackingColor = Color::Rgb(0xdce9ff);
constexpr float kSingleBacking = 15, kMultipleBacking = 33;

}  // namespace

OnstrokeGeneratorNodeController::OnstrokeGeneratorNodeController(const OneStrokeAreaUtils& area,
                                                                 int nodeIndex)
    : NodeView(area, nodeIndex, kTouchWidth, kPulseScale) {
  initNode(nodeIndex);
}

void OnstrokeGeneratorNodeController::initNode(int nodeIndex) {
  // The label has to exist before setAsUnselectedNode, because paint moves and fades it.
  _index =
      Child("Index").Add<Text>(std::to_string(nodeIndex),
                               TextStyle{.size = kLabelSize, .outline = theme::kWell, .outlineWidth = 0.09f});
  setAsUnselectedNode();
}

void OnstrokeGeneratorNodeController::Show(const LevelDraft& draft) {
  const auto& steps = draft.steps();
  // Repaints the node as unselected and clears the start flag, so it must run before the branches
  // below. That is how a node loses its start picture once the steps no longer begin with it.
  setNodeType(draft.typeOf(nodeIndex()));
  if (!steps.empty() && steps.front() == nodeIndex()) {
    setAsStartNode();
  } else if (draft.isSelected(nodeIndex())) {
    setAsSelectedNode();
  }

  // The last step pulses as the point to go on from. With a single step, the same node is both the
  // start and the one that pulses.
  if (!steps.empty() && steps.back() == nodeIndex()) {
    playNodeAnim(art::greenColor);
  } else {
    stopNodeAnim();
  }
}

void OnstrokeGeneratorNodeController::setNodeType(LevelDraft::NodeType nodeType) {
  _nodeType = nodeType;
  setAsUnselectedNode();
}

void OnstrokeGeneratorNodeController::setAsStartNode() {
  _isStartNode = true;
  paint(true);
}

void OnstrokeGeneratorNodeController::setAsUnselectedNode() {
  _isStartNode = false;
  paint(false);
}

void OnstrokeGeneratorNodeController::paint(bool isSelected) {
  using enum LevelDraft::NodeType;
  const bool isMarked = _nodeType != NODE_TYPE_NORMAL;
  // For a normal node the start picture wins over the selected one. A marked node ignores
  // isSelected, and a wormhole ignores the start as well.
  const char* plain = _isStartNode ? art::kNormalStart : isSelected ? art::kNormal : art::kUnselected;
  const char* trigger = _isStartNode ? art::kTriggerStart : art::kTrigger;
  _image->SetPicture(!isMarked ? plain : _nodeType == NODE_TYPE_TRIGGER ? trigger : art::kWormHole);
  // The number steps aside where the picture has something to say.
  _index->SetPosition(_isStartNode || isMarked ? kLabelAside : Vec2(0));
  _index->SetAlpha(isSelected || isMarked ? 1 : kUnusedLabelAlpha);
  SetSortingOrder(isSelected || isMarked ? kUsedPointOrder : kUnusedPointOrder);
}

OneStrokeGeneratorLines::OneStrokeGeneratorLines(const OneStrokeAreaUtils& area, const NodePair& pair)
    : PairView(area, pair) {
  SetSortingOrder(kLinesOrder);
  // The count is still 0 here, so the view begins as a bare guide until Show adds lines.
  resetLines();
}

// Steps the view's own count to pair.lineCount, redrawing each time: going from 1 to 3 takes two
// calls of addLine.
void OneStrokeGeneratorLines::Show(const NodePair& pair) {
  while (getLineCount() < pair.lineCount) addLine();
  while (getLineCount() > pair.lineCount) deleteLine();
  if (pair.twoWay) {
    // Hiding does not forget the arrow's head. If the pair becomes one-way again with the same
    // head, the arrow returns at its old angle; with the other head it swings round.
    disableArrow();
  } else {
    enableArrow(pair);
  }
}

void OneStrokeGeneratorLines::addLine() {
  ++_lineCount;
  resetLines();
}

void OneStrokeGeneratorLines::deleteLine() {
  --_lineCount;
  resetLines();
}

void OneStrokeGeneratorLines::enableArrow(const NodePair& pair) { setArrow(pair, kArrowColor); }

void OneStrokeGeneratorLines::resetLines() {
  createLines(_lineCount, kLineColor, kLineWidth);
  // With nothing drawn, the band itself is the guide, as thin as a line.
  if (_lineCount == 0) {
    setBand(kGuideColor, kLineWidth);
  } else {
    // The wider backing serves any count above one: three lines of 7 take up 21 of its 33.
    setBand(kBackingColor, _lineCount == 1 ? kSingleBacking : kMultipleBacking);
  }
}

}  // namespace qm::one_stroke
