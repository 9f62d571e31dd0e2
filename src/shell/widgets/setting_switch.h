#pragma once

#include <string>
#include <string_view>

#include "foundation/widgets/button_custom.h"

namespace qm {

// A row of a panel with an icon, a name and an on-off switch. The whole row takes the click.
class SettingSwitch : public Component {
 public:
  static constexpr Vec2 kSize{720, 140};

  // A row named after its label, `y` from the panel's centre.
  static SettingSwitch& Build(SceneItem& panel, float y, const std::string& label, std::string_view icon,
                              Color color);

  explicit SettingSwitch(Ref<Image> picture) : _picture(picture) {}

  bool IsOn() const { return _isOn; }
  void SetOn(bool on);

  Event<> Clicked;

 private:
  Ref<Image> _picture;
  bool _isOn = true;
};

// Switches the music for the player record and for the ear at once.
void SwitchMusic(bool on);

}  // namespace qm
