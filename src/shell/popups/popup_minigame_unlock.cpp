/*
 * Serves as both a purchase offer and an unlock announcement, with one flag to tell them apart.
 * Both ways in pass through Open, which stores the action, price and flag before Init paints the
 * chapter. The flag picks the lock or the cup, the text and the button's label, and it also waives
 * the price check.
 */
#include "shell/popups/popup_minigame_unlock.h"

#include "services/call_if_set.h"
#include "shell/prices.h"
#include "shell/widgets/decor.h"

namespace qm {

void PopupMinigameUnlock::Show(const MenuMinigameCell& cell, Action onBuy, bool isAutoUnlock) {
  // Takes the number and price out of the cell at once, so the popup does not depend on the cell
  // afterwards.
  Open(cell.Index, cell.Price, std::move(onBuy), isAutoUnlock);
}

void PopupMinigameUnlock::ShowUnlock(int chapterUnlock, Action onOk, bool isAutoUnlock) {
  // The price matters only if the caller switches the flag off, but it is looked up either way, so
  // the chapter must be a valid index.
  Open(chapterUnlock, MinigameMenuData::Instance().sectionPrice.at(chapterUnlock), std::move(onOk),
       isAutoUnlock);
}

void PopupMinigameUnlock::Open(int chapter, int price, Action onConfirm, bool isAutoUnlock) {
  CheckInstance([=](PopupMinigameUnlock& popup) {
    popup.Appear();
    popup._onConfirm = onConfirm;
    popup._price = price;
    popup._isAutoUnlock = isAutoUnlock;
    // Comes last because Init reads the price and the flag, directly and through CanConfirm.
    popup.Init(chapter);
  });
}

PopupMinigameUnlock::PopupMinigameUnlock() : LoadedPopup(Entrance::Animated) {
  _txtTitle = Frame("", {900, 1080});
  theme::CloseButton(*Panel).onClick.Subscribe(*this, &PopupMinigameUnlock::OnClose);
  _celebration = Celebration(*Panel, {0, 165}, 580);
  _imgTrophyFlag = theme::Sprite(*Panel, "Flag", Place::Center({0, 175}, {336, 420}), {});
  _imgLock = theme::Sprite(*_imgTrophyFlag, "Lock", Place::Center({0, 40}, {130, 130}), theme::Icon("lock"));
  // Occupies nearly the same spot on the flag as the lock; Init shows exactly one of the two.
  _imgCup = theme::Sprite(*_imgTrophyFlag, "Cup", Place::Center({0, 38}, {190, 190}),
                          "Art/Trophies/cup_silver.svg");
  _txtDescription =
      theme::Label(*Panel, "Description", Place::Center({0, -160}, {740, 190}), "", theme::Body(44));
  _btnPrice = theme::TextButton(*Panel, "Buy", Place::Bottom({0, 165}, {520, 170}), "");
  _btnPrice->onClick.Subscribe(*this, &PopupMinigameUnlock::OnBuy);
}

void PopupMinigameUnlock::Init(int chapter) {
  const MinigameMenuData& menu = MinigameMenuData::Instance();
  _txtTitle->SetText(menu.sectionName.at(chapter));
  _imgTrophyFlag->SetPicture(menu.sprTrophyFlag.at(chapter));
  _imgLock->SetActive(!_isAutoUnlock);
  _imgCup->SetActive(_isAutoUnlock);
  _celebration->SetActive(_isAutoUnlock);
  _txtDescription->SetText(
      _isAutoUnlock ? "Congratulations! You've unlocked new difficulty"
                    : "Complete the previous sections to unlock this section, or spend coins to unlock.");
  _btnPrice->Label().SetText(_isAutoUnlock ? "OK" : CoinLabel(_price));
  // The look of the button reflects the coins at the time of showing. OnBuy checks again when it
  // is pressed.
  _btnPrice->SetCanClickUIEffect(CanConfirm());
  _btnPrice->SetAnimOn(CanConfirm());
}

void PopupMinigameUnlock::OnBuy() {
  // At a price of 500, 499 coins leave the popup open and nothing runs, while exactly 500 is
  // enough.
  if (!_onConfirm || !CanConfirm()) return;
  CallIfSet(_onConfirm);
  Disappear();
}

}  // namespace qm
