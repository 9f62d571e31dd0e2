/*
 * Builds one cell from three equal layers, the tile, the cover and the flickering overlay, and
 * adds a dot with a symbol on an end. Whether the cell is covered or shining is not stored apart:
 * the active flags of the two layers are that state. Pointer events go straight to the controller.
 */
#include "games/connect/vertex_ui.h"

#include "foundation/theme/palette.h"
#include "games/connect/flow_game_controller.h"

namespace qm::connect {
namespace {

constexpr float kTileGap = 6, kTileRadius = 16;
constexpr float kCoverAlpha = 0.2f, kShineAlpha = 0.75f;
constexpr float kFlickerSeconds = 0.15f;
constexpr float kDotShare = 0.8f, kSymbolShare = 0.52f;
constexpr float kSymbolRaise = 0.03f, kSymbolShade = 0.62f;

// A centred square that takes `share` of its parent's width and height.
Place Share(float share, float raise = 0) {
  // A share of 0.8 runs from 0.1 to 0.9; `raise` moves only y.
  const Vec2 centre(0.5f, 0.5f + raise);
  return {.anchorMin = centre - share / 2, .anchorMax = centre + share / 2};
}

}  // namespace

VertexUI::VertexUI(Ref<FlowGameController> controller, VertexId vertex, std::optional<PairStyle> style)
    : _controller(controller), _vertex(vertex), _style(style) {
  // The gap is inside the cell, so that a finger between two tiles is still on one of them.
  const Picture tile = Picture::RoundedRect(kTileRadius);
  const auto addTile = [&](const char* name) -> Image& {
    // Each tile gives up half the gap on every side, so 3 and 3 make the 6 between neighbours.
    return Child(name, Place::Fill(kTileGap / 2)).Add<Image>(tile, theme::kCell);
  };
  addTile("Tile");
  _cover = addTile("Cover");
  _cover->SetActive(false);
  _unfill = addTile("Unfill");
  _unfill->SetActive(false);
  // Without a style the dot, symbol and bounce stay empty, which is why the setColor methods test
  // for them.
  if (!style) return;

  Object& dot = Child("Dot", Share(kDotShare));
  dot.SetSortingOrder(GetSorting().order + 1);  // Above the lines.
  _colorPair = dot.Add<Image>("Art/Connect/dot.svg");
  dot.Add<Image>("Art/Connect/gloss.svg");
  _symbol = dot.Child("Symbol", Share(kSymbolShare, kSymbolRaise)).Add<Image>();
  _bounce = dot.Add<Bounce>();
  // Unforced is enough, as the cover was switched off above.
  setColor(*style, false);
}

void VertexUI::setColor(const PairStyle& style, bool force) {
  if (isCovered() && !force) return;
  setColor(style.color, force);
  if (!_symbol) return;
  _symbol->SetPicture(style.symbol);
  _symbol->SetColor(style.color.Darker(kSymbolShade));
}

void VertexUI::setColor(Color color, bool force) {
  if (isCovered() && !force) return;
  // The cover takes its colour even while hidden, so showCover has only to switch it on.
  _cover->SetColor(color.WithAlpha(kCoverAlpha));
  if (_colorPair) _colorPair->SetColor(color);
}

void VertexUI::reset() {
  stopShine();
  showCover(false);
}

void VertexUI::shine() {
  // Without this check a second call would start another Flicker on the same overlay.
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

void VertexUI::OnPointerDown(const PointerEvent& event) { _controller->onVertexDown(_vertex, event.finger); }
void VertexUI::OnPointerEnter(const PointerEvent& /*event*/) { _controller->onVertexEnter(_vertex); }
// A release names only the finger, not the cell.
void VertexUI::OnPointerUp(const PointerEvent& event) { _controller->onVertexUp(event.finger); }

}  // namespace qm::connect
