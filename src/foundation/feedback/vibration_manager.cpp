#include "foundation/feedback/vibration_manager.h"

#include "foundation/save/data_game_save.h"
#include "providers/providers.h"

namespace qm {

void VibrationManager::OnVibrateValue(HapticType type) {
  const auto manager = Instance();
  const auto& haptics = Providers::Chosen().haptics;
  if (!DataGameSave::data.isAllowVibration || !manager || !manager->ConfigVibration || !haptics) return;
  const bool known = type >= HapticType::Warning && type <= HapticType::Selection;
  haptics->Play(known ? type : HapticType::Vibrate);
}

}  // namespace qm
