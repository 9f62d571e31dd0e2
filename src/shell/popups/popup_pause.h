#pragma once

#include "shell/popups/shell_popup.h"
#include "shell/widgets/setting_switch.h"

namespace qm {

// Stops the game and offers the music switch, home, restart and resume.
class PopupPause : public LoadedPopup<PopupPause> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Pause/Popup Pause";

  // A button whose action is empty does nothing; the restart button is then hidden.
  static void Show(Action onHome, Action onRestart = {}, Action onClose = {});

  PopupPause();

  bool IsMusicOn() const { return _toogleMusic->IsOn(); }
  void SetMusicOn(bool on);

  void OnMusic() { SetMusicOn(!IsMusicOn()); }
  void OnHome();
  void OnRestart();
  void OnResume();
  void OnClose() { Disappear(); }

 protected:
  void OnShown() override;

 private:
  void Init();

  Action _onHome;
  Action _onRestart;
  Ref<SettingSwitch> _toogleMusic;
  Ref<ButtonCustom> _btnHome;
  Ref<ButtonCustom> _btnRestart;
};

}  // namespace qm
