#include "games/one_stroke/board/board_view.h"

namespace qm::one_stroke {
namespace {

// Between the well's edge and the outermost nodes, for their rings.
constexpr float kPadding = 52;

}  // namespace

BoardView BoardView::Build(Object& well) {
  well.Add<Blocker>();
  return {OneStrokeAreaUtils(well.LocalRect().Grown(-kPadding)), well, well.Child("Lines"),
          well.Child("Finger", Place::Fill()), well.Child("Nodes")};
}

void BoardView::Clear() const {
  nodeLinesPanel->DestroyChildren();
  nodesPanel->DestroyChildren();
}

}  // namespace qm::one_stroke
