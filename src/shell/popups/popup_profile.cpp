/*
 * Shows the player's avatar and name, and opens a second popup over it for typing another name.
 * Both work on DataGameSave::data.playerInfo, so no name is passed between them. A submitted name
 * goes into that data first, and the profile rereads it through the callback given to
 * PopupChangeName::Show once the name popup has finished closing.
 */
#include "shell/popups/popup_profile.h"

#include "shell/home/player_info_ui.h"
#include "shell/widgets/decor.h"

namespace qm {

void PopupProfile::Show() {
  CheckInstance([](PopupProfile& popup) {
    popup.Appear();
    popup.Init();
  });
}

PopupProfile::PopupProfile() : LoadedPopup(Entrance::Instant) {
  Frame("Profile", {880, 1040}, theme::kTeal.Darker(0.1f));
  theme::CloseButton(*Panel).onClick.Subscribe(*this, &PopupProfile::OnBack);
  Celebration(*Panel, {0, 160}, 560);
  _imgAvatar = AvatarBadge(*Panel, {0.5f, 0.5f}, {0, 160}, 380);
  Image& plate = theme::Card(*Panel, "Name", Place::Center({0, -160}, {720, 130}));
  _txtName = theme::Label(plate, "Label", Place::Fill({30, 0, 30, 0}), "", theme::Ink(64));
  theme::TextButton(*Panel, "Change Name", Place::Bottom({0, 160}, {720, 156}), "Change Name", theme::kSky,
                    "pencil")
      .onClick.Subscribe(*this, &PopupProfile::OnChangeName);
}

void PopupProfile::Init() {
  ShowAvatar(*_imgAvatar, DataGameSave::data.playerInfo.avatar);
  OnInitChangeName();
}

void PopupProfile::OnInitChangeName() { _txtName->SetPlainText(DataGameSave::data.playerInfo.name); }

void PopupProfile::OnChangeName() {
  PopupChangeName::Show(Guard([this] { OnInitChangeName(); }));
}

void PopupChangeName::Show(Action onClose) {
  CheckInstance([=](PopupChangeName& popup) {
    popup.Appear();
    popup.Init();
    // Setting this after Appear is early enough, since it runs from OnClosed, after the closing
    // animation. It also replaces a callback left over from a showing that ended with OnBack.
    popup._onClose = onClose;
  });
}

PopupChangeName::PopupChangeName() : LoadedPopup(Entrance::Animated) {
  Frame("Your Name", {948, 620}, theme::kSky);
  theme::CloseButton(*Panel).onClick.Subscribe(*this, &PopupChangeName::OnBack);
  _ifName =
      theme::InputField(*Panel, "Field", Place::Center({0, 70}, {800, 140}), "Enter a name", kLongestName);
  _ifName->Submitted.Subscribe(*this, [this](const std::string&) { OnSubmit(); });
  theme::TextButton(*Panel, "Save", Place::Bottom({0, 160}, {480, 156}), "Save")
      .onClick.Subscribe(*this, &PopupChangeName::OnSubmit);
}

void PopupChangeName::Appear() {
  // Set before the base call, which hands over to Q4RPopups::Appear, and on every Appear, because
  // the base clears it while the popup is closing.
  StackIgnore = true;
  ShellPopup::Appear();
}

void PopupChangeName::Init() {
  _ifName->SetText(DataGameSave::data.playerInfo.name);
  _ifName->Focus();
}

void PopupChangeName::OnSubmit() {
  DataGameSave::data.playerInfo.name = _ifName->GetText();
  PlayerInfoUI::Refresh();
  // Disappear and not Disable, since only the closing animation ends in _onClose.
  Disappear();
}

}  // namespace qm
