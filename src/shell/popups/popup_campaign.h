#pragma once

#include "shell/popups/campaign_list.h"
#include "shell/popups/shell_popup.h"

namespace qm {

// The tic-tac-toe campaign's map, which fills the screen. It keeps off the popup stack and destroys itself
// when it closes.
class PopupCampaign : public LoadedPopup<PopupCampaign> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Campaign/Popup Campaign";

  // One of the two runs: `onStart` with a level that the player has reached, or `onClose`.
  static void Show(PlayCampaign onStart, Action onClose = {});

  PopupCampaign();

  void Appear() override;
  void Disappear() override;
  void Disable() override { Destroy(); }

  void Init();
  void OnPlayCampaign(const TicTacToeCampaignConfig& data);
  void OnClose();

 private:
  PlayCampaign _onStart;
  Ref<CampaignScroller> _scroller;
};

}  // namespace qm
