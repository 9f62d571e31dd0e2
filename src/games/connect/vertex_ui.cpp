#include "games/connect/vertex_ui.h"

#include "foundation/theme/palette.h"
#include "games/connect/flow_game_controller.h"

namespace qm::connect {
namespace {

constexpr float kTileGap = 6, kTileRadius = 16;
constexpr float kCoverAlpha = 0.2f, kShineAlpha = 0.75f;
constexpr float kFlickerSeconds = 0.15f;
constexpr float kDotShare = 0.8f, kSymbolShare = 0.52f;
constexpr float kPopSeconds = 0.28f;
constexpr float kBumpScale = 1.22f;

// A centred square that takes `share` of its parent's width and height.
Place Share(float share, float raise = 0) {
  const Vec2 centre(0.5f, 0.5f + raise);
  return {.anchorMin = centre - share / 2, .anchorMax = centre + share / 2};
}

}  // namespace

VertexUI::VertexUI(Ref<FlowGameController> controller, VertexId vertex, std::optional<PairStyle> style)
    : _controller(controller), _vertex(vertex), _style(style) {
  // The gap is inside the cell, so that a finger between two tiles is still on one of them.
  const Picture tile = Picture::RoundedRect(kTileRadius);
  const auto addTile = [&](const char* name) -> Image& {
    return Child(name, Place::Fill(kTileGap / 2)).Add<Image>(tile, theme::kCell);
  };
  addTile("Tile");
  _cover = addTile("Cover");
  _cover->SetActive(false);
  _unfill = addTile("Unfill");
  _unfill->SetActive(false);
  if (!style) return;

  _colorPair = Child("Dot", Share(kDotShare));
  _colorPair->SetSortingOrder(GetSorting().order + 1);  // Above the lines.
  _colorPair->Add<Image>("Art/Connect/dot.svg", style->color);
  _colorPair->Add<Image>("Art/Connect/gloss.svg");
  _colorPair->Child("Symbol", Share(kSymbolShare, 0.03f))
      .Add<Image>(style->symbol, style->color.Darker(0.62f));
}

void VertexUI::setCover(std::optional<Color> color) {
  _cover->SetActive(color.has_value());
  if (color) _cover->SetColor(color->WithAlpha(kCoverAlpha));
}

void VertexUI::shine() {
  if (isShine()) return;
  _unfill->SetActive(true);
  // Run on the overlay, it ends when that is hidden.
  _unfill->StartRoutine(Flicker());
}

Routine VertexUI::Flicker() {
  while (true) {
    _unfill->SetColor(Random::Shared().Pick(kPairStyles).color.WithAlpha(kShineAlpha));
    co_await Seconds(kFlickerSeconds);
  }
}

void VertexUI::popIn(float delay) {
  if (!_colorPair) return;
  _colorPair->SetScale(0);
  TweenScale(_colorPair, 1, kPopSeconds).Ease(Ease::OutBack).Delay(delay);
}

void VertexUI::bump() {
  if (!_colorPair) return;
  _colorPair->StopTweens();
  _colorPair->SetScale(1);
  TweenScale(_colorPair, kBumpScale, kPopSeconds / 2).Loops(2, LoopMode::Yoyo);
}

void VertexUI::OnPointerDown(const PointerEvent& event) { _controller->onVertexDown(_vertex, event.finger); }
void VertexUI::OnPointerEnter(const PointerEvent& /*event*/) { _controller->onVertexEnter(_vertex); }
void VertexUI::OnPointerUp(const PointerEvent& event) { _controller->onVertexUp(event.finger); }

}  // namespace qm::connect
