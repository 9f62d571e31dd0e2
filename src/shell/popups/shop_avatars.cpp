/*
 * Fills a scrolling grid of avatars and dresses each by whether the player uses it, owns it or has
 * yet to buy it. The scroller turns the avatar count into rows, a row gives each slot its index,
 * and the item reads the player record. A click goes back to the callback handed to the scroller.
 */
#include "shell/popups/shop_avatars.h"

#include <fmt/format.h>

#include "services/call_if_set.h"
#include "shell/prices.h"
#include "shell/widgets/cell_button.h"
#include "shell/widgets/decor.h"

namespace qm {
namespace {

constexpr Vec2 kItemSize{280, 252};
// The width of 280 plus a gap of 16, the same gap that kHeight leaves after an item's 252.
constexpr float kItemPitch = 296;

}  // namespace

ShopAvatarItem::ShopAvatarItem() : _card(Add<Image>()) {
  Add<CellButton>().Clicked.Subscribe(*this, &ShopAvatarItem::OnClick);
  _imgAvatar = AvatarBadge(*this, {0.5f, 1}, {0, -94}, 164);
  // The price and the in-use mark share this spot, as InitButton shows one or the other.
  const Place foot = Place::Bottom({0, 48}, {204, 72});
  _priceRoot = theme::Slab(*this, "Price", foot, theme::kGreen).Obj();
  _txtPrice = theme::Label(*_priceRoot, "Label", Place::Fill({8, 0, 8, 6}), "", theme::Heading(38));
  _inUseRoot = theme::Card(*this, "In Use", Place::Bottom(foot.position, {124, 64}), theme::kGreen, 32).Obj();
  theme::Sprite(*_inUseRoot, "Check", Place::Fill(8), theme::Icon("check"));
}

void ShopAvatarItem::Init(int index, Callback onClick) {
  Index = index;
  _onClick = std::move(onClick);
  SetName(fmt::format("Avatar {}", index));
  ShowAvatar(*_imgAvatar, index);
  InitButton();
}

bool ShopAvatarItem::IsOwned() const {
  return std::ranges::count(DataGameSave::data.playerInfo.listAvatarAvailable, Index) > 0;
}

void ShopAvatarItem::InitButton() {
  const bool inUse = IsOwned() && DataGameSave::data.playerInfo.avatar == Index;
  _card->SetPicture(inUse ? theme::FramePicture(theme::kLime.Lighter(0.7f), theme::kGreen, 32, 6)
                          : theme::FramePicture(theme::kCard, theme::kCard, 32, 6));
  _inUseRoot->SetActive(inUse);
  _priceRoot->SetActive(!inUse);
  _txtPrice->SetText(IsOwned() ? "USE" : CoinLabel(Price));
  const bool affordable = DataGameSave::data.playerInfo.IsEnoughCoin(Price);
  // Ownership is tested first, so an owned avatar does not turn slate when coins are short.
  theme::Recolor(*_priceRoot, IsOwned() ? theme::kSky : affordable ? theme::kViolet : theme::kSlate);
}

void ShopAvatarItem::OnClick() {
  Sounds::PlaySound(Sounds::Sfx_Tap);
  CallIfSet(_onClick, *this);
}

ShopAvatarCellCollection::ShopAvatarCellCollection() {
  for (int slot = 0; slot < kItems; ++slot) {
    // The integer division gives 1, so the three slots lie at -296, 0 and 296.
    const float x = static_cast<float>(slot - kItems / 2) * kItemPitch;
    _listItem[slot] = Child("Item", Place::Center({x, 0}, kItemSize)).Add<ShopAvatarItem>();
  }
}

void ShopAvatarCellCollection::SetData(int cellIndex, const ShopAvatarItem::Callback& onClick) {
  for (int slot = 0; slot < kItems; ++slot) {
    const int index = cellIndex * kItems + slot;
    // Of 7 avatars the third row holds index 6 alone, and its other two slots are hidden.
    const bool exists = index < GameDataTmp::Instance().AvatarCount();
    _listItem[slot]->SetActive(exists);
    if (exists) _listItem[slot]->Init(index, onClick);
  }
}

void ShopAvatarScroller::Init(const ShopAvatarItem::Callback& onClick) {
  using Row = ShopAvatarCellCollection;
  // Rounds up: 7 avatars take (7 + 2) / 3 = 3 rows.
  _scroller->Reload(
      {.count = (GameDataTmp::Instance().AvatarCount() + Row::kItems - 1) / Row::kItems,
       .rowHeight = Row::kHeight,
       .buildRow = [](Object& row) { row.Add<Row>(); },
       .showRow = [onClick](Object& row, int index) { row.Get<Row>()->SetData(index, onClick); }});
}

}  // namespace qm
