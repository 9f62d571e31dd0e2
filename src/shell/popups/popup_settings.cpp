/*
 * Links three switches to the saved sound, music and vibration settings. Each setter applies a
 * value and turns its switch to match, and serves both Init, which shows the saved state, and the
 * click handlers, which flip it. The handlers read the current state from the switches and not
 * from the save, so Init has to set them at each showing.
 */
#include "shell/popups/popup_settings.h"

#include "foundation/helpers/os_helper.h"
#include "platform/device.h"
#include "services/analytics/analytics_manager.h"

namespace qm {
namespace {

using Analytics = Q4RAnalyticsManager;

}  // namespace

void PopupSettings::Show() {
  CheckInstance([](PopupSettings& popup) {
    popup.Appear();
    popup.Init();
  });
}

PopupSettings::PopupSettings() : LoadedPopup(Entrance::Animated) {
  Frame("Settings", {860, 980});
  theme::CloseButton(*Panel).onClick.Subscribe(*this, &PopupSettings::OnClose);
  // The row positions step down by 164: 275, 111, -53.
  _toggleSound = SettingSwitch::Build(*Panel, 275, "Sound", "sound", theme::kSky);
  _toogleMusic = SettingSwitch::Build(*Panel, 111, "Music", "music", theme::kPink);
  _toggleVibration = SettingSwitch::Build(*Panel, -53, "Vibration", "vibration", theme::kAmber);
  _toggleSound->Clicked.Subscribe(*this, &PopupSettings::OnSound);
  _toogleMusic->Clicked.Subscribe(*this, &PopupSettings::OnMusic);
  _toggleVibration->Clicked.Subscribe(*this, &PopupSettings::OnVibration);

  // Two buttons 348 wide, centered 186 to each side, leave a gap of 24 between them.
  theme::TextButton(*Panel, "Privacy", Place::Center({-186, -238}, {348, 124}), "Privacy", theme::kChrome,
                    "shield")
      .onClick.Subscribe(*this, &PopupSettings::OnPrivacy);
  theme::TextButton(*Panel, "Terms", Place::Center({186, -238}, {348, 124}), "Terms", theme::kChrome,
                    "document")
      .onClick.Subscribe(*this, &PopupSettings::OnTermsAndConditions);
  _txtVersion = theme::Label(*Panel, "Version", Place::Bottom({0, 105}, {600, 60}), "",
                             theme::Body(38, theme::kSoftInk));
}

void PopupSettings::Init() {
  // Anything but exactly 1 counts as off, and SetSoundOn then writes that reading back as 0.
  SetSoundOn(DataGameSave::data.soundVolume == 1);
  SetMusicOn(DataGameSave::data.musicVolume == 1);
  SetVibrationOn(DataGameSave::data.isAllowVibration);
  _txtVersion->SetText("v " + Device::App().version);
}

void PopupSettings::SetSoundOn(bool on) {
  DataGameSave::data.soundVolume = on ? 1 : 0;
  Sounds::SetGlobalSoundVolume(on ? 1 : 0);
  _toggleSound->SetOn(on);
}

// The volume itself is left to SwitchMusic; only the switch is turned here.
void PopupSettings::SetMusicOn(bool on) {
  SwitchMusic(on);
  _toogleMusic->SetOn(on);
}

void PopupSettings::SetVibrationOn(bool on) {
  DataGameSave::data.isAllowVibration = on;
  _toggleVibration->SetOn(on);
}

void PopupSettings::OnSound() {
  // The switch holds the old state here and the new one on the next line. Starting from on, this
  // sets the volume to 0 and then logs SETTING_SOUND_OFF; logging first would report the state
  // just left.
  SetSoundOn(!IsSoundOn());
  Analytics::LogEvent(IsSoundOn() ? Analytics::SETTING_SOUND_ON : Analytics::SETTING_SOUND_OFF);
}

void PopupSettings::OnMusic() {
  SetMusicOn(!IsMusicOn());
  Analytics::LogEvent(IsMusicOn() ? Analytics::SETTING_MUSIC_ON : Analytics::SETTING_MUSIC_OFF);
}

void PopupSettings::OnVibration() {
  SetVibrationOn(!IsVibrationOn());
  Analytics::LogEvent(IsVibrationOn() ? Analytics::SETTING_VIBRATION_ON : Analytics::SETTING_VIBRATION_OFF);
}

void PopupSettings::OnPrivacy() { OSHelper::OpenPrivacyPolicy(); }

void PopupSettings::OnTermsAndConditions() { OSHelper::OpenTermsandConditions(); }

}  // namespace qm
