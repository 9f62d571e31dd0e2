#pragma once

#include <array>
#include <functional>

#include "engine/engine.h"

namespace qm {

// One avatar of the shop's grid, with its price, its "USE" button or the mark that it is in use.
class ShopAvatarItem : public Component {
 public:
  using Callback = std::function<void(ShopAvatarItem&)>;

  ShopAvatarItem();

  void Init(int index, Callback onClick);
  void InitButton();
  void OnClick();

  bool IsOwned() const;

  int Index = 0;
  int Price = 100;

 private:
  Callback _onClick;
  Ref<Image> _card;
  Ref<Image> _imgAvatar;
  Ref<Text> _txtPrice;
  Ref<Object> _priceRoot;
  Ref<Object> _inUseRoot;
};

// One row of the grid.
class ShopAvatarCellCollection : public Component {
 public:
  static constexpr int kItems = 3;
  static constexpr float kHeight = 268;

  ShopAvatarCellCollection();

  void SetData(int cellIndex, const ShopAvatarItem::Callback& onClick);

 private:
  std::array<Ref<ShopAvatarItem>, kItems> _listItem;
};

// Feeds every avatar to a list on its object. Rows are recycled, so nobody may remember an item: after a
// change Refresh dresses those in view from the player record.
class ShopAvatarScroller : public Component {
 public:
  ShopAvatarScroller() : _scroller(Add<VirtualList>()) {}

  void Init(const ShopAvatarItem::Callback& onClick);
  void Refresh() { _scroller->Refresh(); }

 private:
  Ref<VirtualList> _scroller;
};

}  // namespace qm
