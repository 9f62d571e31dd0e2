/*
 * Builds a congratulation with a cup and confetti, and hands a stored chapter number to the
 * caller's action when its button is pressed. Show replaces the number and the action and starts
 * the confetti again.
 */
#include "shell/popups/popup_complete_difficulty.h"

#include "services/call_if_set.h"
#include "shell/prices.h"
#include "shell/widgets/decor.h"

namespace qm {

void PopupCompleteDifficulty::Show(int chapterUnlock, std::function<void(int)> onUnlock) {
  CheckInstance([=](PopupCompleteDifficulty& popup) {
    popup.Appear();
    popup.Init();
    popup._onUnlock = onUnlock;
    popup._chapterUnlock = chapterUnlock;
  });
}

PopupCompleteDifficulty::PopupCompleteDifficulty() : LoadedPopup(Entrance::Instant) {
  const Text& title = Frame("Chapter Clear!", {948, 1160}, theme::kAmber);
  Celebration(*Panel, {0, 150}, 680);
  Bob(theme::Sprite(*Panel, "Cup", Place::Center({0, 150}, {440, 440}), "Art/Trophies/cup_gold.svg"), 16,
      1.2f);
  theme::Label(*Panel, "Description", Place::Center({0, -215}, {780, 120}), "You solved every level!",
               theme::Ink(56));
  theme::TextButton(*Panel, "Continue", Place::Bottom({0, 165}, {560, 170}), "Continue")
      .onClick.Subscribe(*this, &PopupCompleteDifficulty::OnHome);
  _confetti = Confetti(*Panel, {0, 300});
  // The title's parent was made before the celebration, cup and confetti, so it has to be raised
  // to be drawn above them.
  title.Parent()->BringToFront();
}

void PopupCompleteDifficulty::Init() {
  ShowCoinBar(false);
  _confetti->Play();
}

void PopupCompleteDifficulty::OnHome() {
  // First, so that a popup which the action opens keeps its place on the stack.
  Disable();
  // Reads members after Disable, so this popup must not destroy itself there as PopupCampaign
  // does.
  CallIfSet(_onUnlock, _chapterUnlock);
}

}  // namespace qm
