/*
 * Reads and writes the coin count in DataGameSave::data and redraws the counter after a change
 * through SetCoin; a direct write to the record leaves the old text up until the next Refresh.
 */
#include "foundation/widgets/currency_manager.h"

#include "foundation/save/data_game_save.h"
#include "foundation/settings/sdk_settings.h"

namespace qm {

int CurrencyManager::Coin() { return DataGameSave::data.playerInfo.coin; }

void CurrencyManager::SetCoin(int value) {
  DataGameSave::data.playerInfo.coin = value;
  if (const auto counter = Instance()) counter->Refresh();
}

void CurrencyManager::OnHackCoin() {
  constexpr int kCheatCoins = 1000;
  if (Q4RSDKSettings::Load().TestTool) SetCoin(Coin() + kCheatCoins);
}

void CurrencyManager::Refresh() { _txtCoin->SetText(std::to_string(Coin())); }

}  // namespace qm
