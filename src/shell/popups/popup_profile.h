#pragma once

#include "shell/popups/shell_popup.h"

namespace qm {

// The player's avatar and name, and the way to change the name.
class PopupProfile : public LoadedPopup<PopupProfile> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Profile/Popup Profile";

  static void Show();

  PopupProfile();

  void OnChangeName();
  void OnInitChangeName();
  void OnBack() { Disable(); }

 private:
  void Init();

  Ref<Image> _imgAvatar;
  Ref<Text> _txtName;
};

// A field that replaces the player's name with whatever is typed. It lies over the profile, off the stack.
class PopupChangeName : public LoadedPopup<PopupChangeName> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/Profile/Popup Change Name";
  static constexpr int kLongestName = 20;

  // `onClose` runs after a name was submitted, not after going back.
  static void Show(Action onClose);

  PopupChangeName();

  void Appear() override;
  void OnSubmit();
  void OnBack() { Disable(); }

 private:
  void Init();

  Ref<TextField> _ifName;
};

}  // namespace qm
