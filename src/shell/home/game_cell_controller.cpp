/*
 * Builds a game's card and fills it from a config entry. The constructor lays out the parts
 * without pictures or a name, so Init must follow before the card shows a game. A press on the
 * card then goes through OnClick to the callback given there.
 */
#include "shell/home/game_cell_controller.h"

#include "foundation/config/menu_data.h"
#include "foundation/theme/theme.h"
#include "services/call_if_set.h"
#include "shell/widgets/cell_button.h"

namespace qm {

GameCellController::GameCellController() {
  _imgTitleGame = theme::Sprite(*this, "Card", Place::Center({0, 0}, kSize), {});
  Image& card = *_imgTitleGame;
  card.Add<CellButton>().Clicked.Subscribe(*this, &GameCellController::OnClick);
  _imgMainGame = theme::Sprite(card, "Icon", Place::Top({0, -153}, {216, 216}), {});
  TextStyle name = theme::Heading(44);
  name.shadow = theme::kWell.WithAlpha(0.4f);
  _txtName = theme::Label(card, "Name", Place::Bottom({0, 57}, {280, 70}), "", name);
  // The parent is kept so that the whole badge can be switched, not just its inner part.
  _imgNew = theme::Badge(card, "New", Place::TopRight({-52, -14}, {128, 60}), "NEW").Parent();
}

void GameCellController::Init(const GameInfoConfig& entry, Callback onClick) {
  // A copy, since the entry belongs to a list that HomeManager drops when its Init ends.
  config = entry;
  _onClick = std::move(onClick);
  SetName(entry.name);
  _txtName->SetText(entry.name);
  _imgMainGame->SetPicture(MinigameMenuData::Instance().IconOf(entry.id));
  _imgTitleGame->SetPicture(MinigameMenuData::Instance().TitleOf(entry.id));
  _imgNew->SetActive(entry.isNew);
}

void GameCellController::OnClick() { CallIfSet(_onClick, *this); }

}  // namespace qm
