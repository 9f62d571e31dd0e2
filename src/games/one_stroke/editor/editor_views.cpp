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
  _index =
      Child("Index").Add<Text>(std::to_string(nodeIndex),
                               TextStyle{.size = kLabelSize, .outline = theme::kWell, .outlineWidth = 0.09f});
}

void OnstrokeGeneratorNodeController::Show(const LevelDraft& draft) {
  using enum LevelDraft::NodeType;
  const auto& steps = draft.steps();
  const auto type = draft.typeOf(nodeIndex());
  const bool isStart = !steps.empty() && steps.front() == nodeIndex();
  const bool isSelected = draft.isSelected(nodeIndex());

  const char* plain = isStart ? art::kNormalStart : isSelected ? art::kNormal : art::kUnselected;
  const char* trigger = isStart ? art::kTriggerStart : art::kTrigger;
  _image->SetPicture(type == kWormHole ? art::kWormHole : type == kTrigger ? trigger : plain);
  // The number steps aside where the picture has something to say.
  _index->SetPosition(isStart || type != kNormal ? Vec2(44, -50) : Vec2(0));
  const bool isInUse = isSelected || type != kNormal;
  _index->SetAlpha(isInUse ? 1 : 0.6f);
  SetSortingOrder(isInUse ? kUsedPointOrder : kUnusedPointOrder);

  if (!steps.empty() && steps.back() == nodeIndex()) {
    playNodeAnim(art::greenColor);
  } else {
    stopNodeAnim();
  }
}

OneStrokeGeneratorLines::OneStrokeGeneratorLines(const OneStrokeAreaUtils& area, const NodePair& pair)
    : PairView(area, pair) {
  SetSortingOrder(kLinesOrder);
}

void OneStrokeGeneratorLines::Show(const NodePair& pair) {
  createLines(pair.lineCount, kLineColor, kLineWidth);
  if (pair.lineCount == 0) {
    setBand(kGuideColor, kLineWidth);
  } else {
    setBand(kBackingColor, pair.lineCount == 1 ? kSingleBacking : kMultipleBacking);
  }
  setArrow(pair, kArrowColor);
}

}  // namespace qm::one_stroke
