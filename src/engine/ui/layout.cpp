#include "engine/ui/layout.h"

namespace qm {
namespace {

// A group that sizes itself must do so before its parent reads that size.
std::vector<Ref<Object>> ChildrenToPlace(const SceneItem& group) {
  auto children = group.Children();
  std::erase_if(children, [](const auto& child) { return !child->ActiveSelf(); });
  for (const auto& child : children) {
    const auto inner = child->Get<LayoutGroup>();
    if (inner && inner->Enabled() && inner->style->fitContent) inner->Apply();
  }
  return children;
}

// The room inside the padding, after growing the group along `axis` to hold `content` if it is to.
Rect Room(LayoutGroup& group, Vec2 content, int axis) {
  const Insets& padding = group.style->padding;
  if (group.style->fitContent) {
    Vec2 size = group.Size();
    size[axis] = (content + Vec2(padding.left + padding.right, padding.top + padding.bottom))[axis];
    group.SetSize(size);
  }
  return padding.Inside(group.LocalRect());
}

void PutAt(Object& child, Vec2 lowerLeft) { child.SetLocalPosition(lowerLeft - child.LocalRect().min); }

void LayOutInLine(LayoutGroup& group, int axis) {
  const LayoutStyle& style = group.style;
  auto children = ChildrenToPlace(group);
  // A column runs against its axis.
  if (axis == 1) std::ranges::reverse(children);
  float length = children.empty() ? 0 : -style.spacing;
  for (const auto& child : children) length += child->Size()[axis] + style.spacing;

  const Rect room = Room(group, Vec2(length), axis);
  float next = (room.min + (room.Size() - length) * style.align)[axis];
  for (const auto& child : children) {
    Vec2 corner = room.min + (room.Size() - child->Size()) * style.align;
    corner[axis] = next;
    PutAt(*child, corner);
    next += child->Size()[axis] + style.spacing;
  }
}

}  // namespace

void HorizontalLayout::Apply() { LayOutInLine(*this, 0); }

void VerticalLayout::Apply() { LayOutInLine(*this, 1); }

void GridLayout::Apply() {
  // Cells that were measured to fill the width exactly must not lose a column to rounding.
  constexpr float kSlack = 1e-3f;
  const auto children = ChildrenToPlace(*this);
  const auto count = static_cast<int>(children.size());
  const LayoutStyle& style = this->style;
  const Vec2 cellSize = this->cellSize;
  const int columns = this->columns;
  const Vec2 pitch = cellSize + style.spacing;
  const float fitting =
      pitch.x > 0 ? (style.padding.Inside(LocalRect()).Width() + style.spacing) / pitch.x : 1;
  const int across = std::max(1, columns > 0 ? columns : static_cast<int>(fitting + kSlack));
  const Vec2 content =
      glm::max(Vec2(std::min(across, count), (count + across - 1) / across) * pitch - style.spacing, 0.0f);

  const Rect room = Room(*this, content, 1);
  const Vec2 upperLeft = room.min + (room.Size() - content) * style.align + Vec2(0, content.y);
  for (int i = 0; i < count; ++i) {
    children[i]->SetSize(cellSize);
    PutAt(*children[i], upperLeft + Vec2(i % across, -(i / across)) * pitch - Vec2(0, cellSize.y));
  }
}

void ScaleToFit::OnLayout() {
  if (!Parent() || LocalRect().Empty()) return;
  const Vec2 fit = Parent()->Size() / Size();
  SetScale(std::min({fit.x, fit.y, _maxScale}));
}

}  // namespace qm
