#pragma once

#include <array>

#include "shell/popups/shell_popup.h"
#include "shell/popups/shop_avatars.h"

namespace qm {

// One tab button of a popup.
class PopupTabController : public Component {
 public:
  explicit PopupTabController(std::string title);

  void OnChoose(bool isChoose);

 private:
  Ref<Image> _bg;
  Ref<Text> _txtTitle;
};

// Where coins buy avatars, and where the player picks the one in use.
class PopupShop : public LoadedPopup<PopupShop> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Shop/Popup Shop";
  static constexpr int PROFILE_FRAME_TAB_ID = 0;
  static constexpr int AVATAR_TAB_ID = 1;

  static void Show();

  PopupShop();

  int PlayerCoin() const { return CurrencyManager::Coin(); }
  void SetPlayerCoin(int coins);

  void Init();
  void OnChooseTab(int index);
  // Buys the avatar if it is not owned yet, and puts it in use.
  void OnBuyAvatar(const ShopAvatarItem& item);
  void OnBack() { Disable(); }

 private:
  Object& AddTab(int index, const std::string& title);
  void ShowCurrentAvatar();

  std::array<Ref<PopupTabController>, 2> _listTabController;
  std::array<Ref<Object>, 2> _listTabScreen;
  Ref<ShopAvatarScroller> _shopAvatarScroller;
  Ref<Text> _txtCoin;
  Ref<Image> _currentAvatar;
  Ref<Image> _framedAvatar;
};

}  // namespace qm
