#pragma once

#include "shell/popups/shell_popup.h"
#include "shell/screen/menu_minigame_cell.h"

namespace qm {

// Offers a locked chapter for coins, or announces one that play has opened.
class PopupMinigameUnlock : public LoadedPopup<PopupMinigameUnlock> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Locked/Popup Locked";

  // The offer. `onBuy` runs only when the player has the cell's price, and takes the coins itself.
  static void Show(const MenuMinigameCell& cell, Action onBuy, bool isAutoUnlock = false);
  // The announcement. `onOk` runs when it is confirmed.
  static void ShowUnlock(int chapterUnlock, Action onOk, bool isAutoUnlock = true);

  PopupMinigameUnlock();

  void OnBuy();
  void OnClose() { Disappear(); }

 private:
  static void Open(int chapter, int price, Action onConfirm, bool isAutoUnlock);
  void Init(int chapter);
  bool CanConfirm() const { return _isAutoUnlock || CurrencyManager::Coin() >= _price; }

  Ref<Text> _txtTitle;
  Ref<Text> _txtDescription;
  Ref<Image> _imgTrophyFlag;
  Ref<Image> _imgLock;
  Ref<Image> _imgCup;
  Ref<Object> _celebration;
  Ref<ButtonCustom> _btnPrice;
  Action _onConfirm;
  int _price = 0;
  bool _isAutoUnlock = false;
};

}  // namespace qm
