#include "foundation/scenes/canvases.h"

#include <array>

#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "platform/per_run.h"

namespace qm {
namespace {

struct StandardCanvas {
  const char* tag;
  int order;
};

// In the order of CanvasKind.
constexpr std::array<StandardCanvas, 9> kCanvases{{
    {"Canvas Page", Canvases::kPage},
    {"CanvasTopUI", Canvases::kTopUi},
    {"Canvas Popup", Canvases::kPopups - 60},
    {"Canvas Popup Animated", Canvases::kPopups - 40},
    {"Canvas Popup 2", Canvases::kPopups - 20},
    {"Canvas Popup 3", Canvases::kPopups},
    {"Canvas Popup 4", Canvases::kPopups + 100},
    {"Canvas FX", Canvases::kFx},
    {"Canvas Toast", Canvases::kToast},
}};

std::array<Ref<Object>, kCanvases.size()> found;
const PerRun kReset{found};

}  // namespace

Object& Canvases::Get(CanvasKind kind) {
  const auto index = static_cast<size_t>(kind);
  const auto [tag, order] = kCanvases.at(index);
  Ref<Object>& canvas = found[index];
  if (!canvas) canvas = Stage::FindByTag(tag);
  if (!canvas) canvas = Canvas::Create(tag, tag, order);
  return *canvas;
}

}  // namespace qm
