/*
 * Builds a row whose click is passed on as the switch's Clicked event, followed by the tap sound.
 * The click does not turn the switch: a subscriber has to call SetOn, which records the state and
 * swaps the picture.
 */
#include "shell/widgets/setting_switch.h"

#include "foundation/foundation.h"
#include "shell/widgets/cell_button.h"

namespace qm {

SettingSwitch& SettingSwitch::Build(SceneItem& panel, float y, const std::string& label,
                                    std::string_view icon, Color color) {
  Image& row = theme::Card(panel, label, Place::Center({0, y}, kSize));
  Image& disc = theme::Sprite(row, "Disc", Place::Left({78, 0}, {100, 100}), Picture::Disc(), color);
  theme::Sprite(disc, "Icon", Place::Fill(20), theme::Icon(icon));
  theme::Label(row, "Label", Place::Fill({156, 0, 230, 0}), label,
               theme::Aligned(theme::Ink(52), Align::Left));
  // The switch's image starts without a picture, so call SetOn once after Build to show the state.
  auto& setting =
      row.Add<SettingSwitch>(theme::Sprite(row, "Switch", Place::Right({-120, 0}, {180, 100}), {}));
  row.Add<CellButton>().Clicked.Subscribe(setting, [&setting] {
    setting.Clicked();
    Sounds::PlaySound(Sounds::Sfx_Tap);
  });
  return setting;
}

void SettingSwitch::SetOn(bool on) {
  _isOn = on;
  _picture->SetPicture(on ? "Art/Shell/switch_on.svg" : "Art/Shell/switch_off.svg");
}

void SwitchMusic(bool on) {
  DataGameSave::data.musicVolume = on ? 1 : 0;
  Sounds::SetGlobalMusicVolume(on ? 1 : 0);
}

}  // namespace qm
