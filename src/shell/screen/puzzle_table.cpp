/*
 * Sets up the fixed-size table of a chapter puzzle in the view's play area and fills its caption
 * line. ScaleToFit resizes the table as a whole, so the well, the caption and the hand keep their
 * places relative to one another.
 */
#include "shell/screen/puzzle_table.h"

#include "foundation/theme/theme.h"

namespace qm {
namespace {

constexpr Vec2 kTableSize{1080, 1240};
constexpr float kMostGrowth = 1.15f;
// A well of 1024 centred 70 up ends 442 below the table's centre; the caption begins at 500 below.
constexpr Vec2 kWellCenter{0, 70};
constexpr Vec2 kIconSize{64, 64};
// Above whatever a game raises over its board.
constexpr int kHandOrder = 2;

}  // namespace

PuzzleTable PuzzleTable::Build(const MinigameView& view, float wellSide) {
  Object& table = view.playArea->Child("Table", Place::Center({}, kTableSize));
  table.Add<ScaleToFit>(kMostGrowth);
  Object& well = theme::Well(table, "Board", Place::Center(kWellCenter, Vec2(wellSide))).Obj();
  Object& caption = table.Child("Caption", Place::BottomBand(80, 40));
  HandTutorial& hand = theme::Hand(table, kHandHeight);
  hand.SetSortingOrder(table.GetSorting().order + kHandOrder);
  hand.SetActive(false);
  return {well, caption, hand};
}

void SetCaption(Object& caption, std::string text, const Picture& icon) {
  // Whatever the caption held goes first, so a new text replaces the old one.
  caption.DestroyChildren();
  Object& row = caption.Child("Row", Place::Fill());
  row.Add<HorizontalLayout>(LayoutStyle{.spacing = 20});
  if (icon) theme::Sprite(row, "Icon", Place::Center({}, kIconSize), icon);
  Text& label = theme::Label(row, "Text", {}, std::move(text), theme::Advice());
  label.SetSize(label.PreferredSize());
}

}  // namespace qm
