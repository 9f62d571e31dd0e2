/*
 * Copies the saved name and avatar into the header's label and badge, once when the component
 * starts and again on request. Refresh does nothing while no header exists, so callers need not
 * check the scene.
 */
#include "shell/home/player_info_ui.h"

#include "foundation/save/data_game_save.h"
#include "foundation/theme/theme.h"
#include "shell/widgets/decor.h"

namespace qm {

void PlayerInfoUI::Refresh() {
  if (const auto header = Instance()) header->Init();
}

PlayerInfoUI::PlayerInfoUI()
    : _avatar(AvatarBadge(*this, {0, 0.5f}, {62, 0}, 124)),
      _txtName(theme::Label(*this, "Name", Place::Fill({144, 0, 0, 0}), "",
                            theme::Aligned(theme::Heading(50), Align::Left))) {}

void PlayerInfoUI::Init() {
  _txtName->SetPlainText(DataGameSave::data.playerInfo.name);
  ShowAvatar(*_avatar, DataGameSave::data.playerInfo.avatar);
}

}  // namespace qm
