#include "games/one_stroke/board/board_view.h"

#include "foundation/theme/parts.h"

namespace qm::one_stroke {
namespace {

// Between the well's edge and the outermost nodes, for their rings.
constexpr float kPadding = 52;

}  // namespace

BoardView BoardView::Build(SceneItem& parent, Vec2 position) {
  Object& root = theme::Well(parent, "Board", Place::Center(position, Vec2(kSide))).Obj();
  root.Add<Blocker>();
  return {OneStrokeAreaUtils(root.LocalRect().Grown(-kPadding)), root, root.Child("Lines"),
          root.Child("Finger", Place::Fill()), root.Child("Nodes")};
}

void BoardView::Clear() const {
  nodeLinesPanel->DestroyChildren();
  nodesPanel->DestroyChildren();
}

}  // namespace qm::one_stroke
