#pragma once

#include "shell/popups/shell_popup.h"
#include "shell/widgets/setting_switch.h"

namespace qm {

// The sound, music and vibration switches, the legal links and the version. A switch takes effect at once.
class PopupSettings : public LoadedPopup<PopupSettings> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Setting/Popup Setting";

  static void Show();

  PopupSettings();

  bool IsSoundOn() const { return _toggleSound->IsOn(); }
  bool IsMusicOn() const { return _toogleMusic->IsOn(); }
  bool IsVibrationOn() const { return _toggleVibration->IsOn(); }
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);
  void SetVibrationOn(bool on);

  void OnSound();
  void OnMusic();
  void OnVibration();
  void OnPrivacy();
  void OnTermsAndConditions();
  void OnClose() { Disappear(); }

 private:
  void Init();

  Ref<SettingSwitch> _toggleSound;
  Ref<SettingSwitch> _toogleMusic;
  Ref<SettingSwitch> _toggleVibration;
  Ref<Text> _txtVersion;
};

}  // namespace qm
