/*
 * Sells avatars for coins on one tab and shows the current one in a frame on the other. AddTab
 * puts a tab button and its screen at the same index of two arrays, and OnChooseTab walks both to
 * show one screen and hide the other. Picking an avatar leads from the scroller to OnBuyAvatar,
 * which changes the player data first and then redraws the popup's avatars, the scroller and
 * PlayerInfoUI.
 */
#include "shell/popups/popup_shop.h"

#include "shell/home/player_info_ui.h"
#include "shell/widgets/cell_button.h"
#include "shell/widgets/decor.h"

namespace qm {

PopupTabController::PopupTabController(std::string title)
    : _bg(Add<Image>()),
      _txtTitle(theme::Label(*this, "Label", Place::Fill({16, 0, 16, 8}), std::move(title))) {}

// The background has no picture until this is called. The color is set after the style so that it
// is the one that stays.
void PopupTabController::OnChoose(bool isChoose) {
  _bg->SetPicture(theme::SlabPicture(isChoose ? theme::kChrome : theme::kCard, 32));
  _txtTitle->SetStyle(isChoose ? theme::Heading(46) : theme::Ink(46));
  _txtTitle->SetColor(isChoose ? Color::White() : theme::kSoftInk);
}

void PopupShop::Show() {
  CheckInstance([](PopupShop& popup) {
    popup.Appear();
    popup.Init();
  });
}

PopupShop::PopupShop() : LoadedPopup(Entrance::Instant) {
  Frame("Shop", {960, 1600}, theme::kPink);
  theme::CloseButton(*Panel).onClick.Subscribe(*this, &PopupShop::OnBack);

  Image& header = theme::Card(*Panel, "Header", Place::Top({0, -262}, {872, 256}), theme::kChrome, 40);
  header.bottomColor = theme::kNightTop;
  _currentAvatar = AvatarBadge(header, {0, 0.5f}, {140, 0}, 208);
  theme::Label(header, "Caption", Place::Right({-310, 62}, {520, 60}), "Your coins",
               theme::Heading(42, theme::kMist));
  Image& purse =
      theme::Card(header, "Purse", Place::Right({-310, -34}, {380, 104}), theme::kWell.WithAlpha(0.55f), 52);
  theme::Sprite(purse, "Coin", Place::Left({48, 0}, {112, 112}), theme::kCoin);
  _txtCoin = theme::Label(purse, "Coins", Place::Fill({112, 0, 30, 0}), "", theme::Heading(64));

  Object& frames = AddTab(PROFILE_FRAME_TAB_ID, "Frames");
  const Picture chosen = theme::FramePicture(theme::kLime.Lighter(0.7f), theme::kGreen, 40, 6);
  Image& card = frames.Child("Classic", Place::Center({0, 0}, {720, 860})).Add<Image>(chosen);
  _framedAvatar = AvatarBadge(card, {0.5f, 1}, {0, -310}, 500);
  theme::Label(card, "Name", Place::Bottom({0, 215}, {600, 90}), "Classic", theme::Ink(68));
  Image& mark = theme::Card(card, "Mark", Place::Bottom({0, 100}, {160, 84}), theme::kGreen, 42);
  theme::Sprite(mark, "Check", Place::Fill(8), theme::Icon("check"));

  _shopAvatarScroller = AddTab(AVATAR_TAB_ID, "Avatars").Add<ShopAvatarScroller>();
}

Object& PopupShop::AddTab(int index, const std::string& title) {
  // Index 0 goes left and any other goes right. At a width of 428, centers 222 to each side leave
  // a gap of 16, so the layout has places for two tabs.
  Object& tab = Panel->Child(title, Place::Top({index == 0 ? -222 : 222, -472}, {428, 116}));
  _listTabController[index] = tab.Add<PopupTabController>(title);
  tab.Add<CellButton>().Clicked.Subscribe(*this, [this, index] {
    Sounds::PlaySound(Sounds::Sfx_Tap);
    OnChooseTab(index);
  });
  return *(_listTabScreen[index] = Panel->Child(title + " Screen", Place::Fill({36, 548, 36, 62})));
}

void PopupShop::SetPlayerCoin(int coins) {
  CurrencyManager::SetCoin(coins);
  _txtCoin->SetText(std::to_string(coins));
}

void PopupShop::Init() {
  // Writes the balance back unchanged, for the sake of filling the label.
  SetPlayerCoin(PlayerCoin());
  OnChooseTab(AVATAR_TAB_ID);
}

void PopupShop::OnChooseTab(int index) {
  for (int tab = 0; tab < std::ssize(_listTabScreen); ++tab) {
    _listTabController[tab]->OnChoose(tab == index);
    _listTabScreen[tab]->SetActive(tab == index);
  }
  // The frame tab needs no refill, since ShowCurrentAvatar updates its picture too and Init opens
  // the avatar tab first.
  if (index != AVATAR_TAB_ID) return;
  ShowCurrentAvatar();
  _shopAvatarScroller->Init([this](ShopAvatarItem& item) { OnBuyAvatar(item); });
}

void PopupShop::OnBuyAvatar(const ShopAvatarItem& item) {
  PlayerInfo& player = DataGameSave::data.playerInfo;
  if (!item.IsOwned()) {
    // With 500 coins and a price of 300, the avatar is added and 200 coins are left. With too few
    // coins nothing changes, the avatar in use included. An owned avatar skips this block and
    // costs nothing.
    if (!player.IsEnoughCoin(item.Price)) return;
    player.listAvatarAvailable.push_back(item.Index);
    SetPlayerCoin(PlayerCoin() - item.Price);
  }
  player.avatar = item.Index;
  ShowCurrentAvatar();
  _shopAvatarScroller->Refresh();
  PlayerInfoUI::Refresh();
}

void PopupShop::ShowCurrentAvatar() {
  for (const auto& image : {_currentAvatar, _framedAvatar})
    ShowAvatar(*image, DataGameSave::data.playerInfo.avatar);
}

}  // namespace qm
