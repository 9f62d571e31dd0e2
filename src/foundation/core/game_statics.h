#pragma once

#include <optional>

#include "foundation/config/config_records.h"
#include "platform/per_run.h"

namespace qm {

// Run-time flags that the shell, the popups, the scene switcher and the games share.
class Q4RGameStatics {
 public:
  // A transition, a popup animation or the coin flight is running; the standard buttons ignore clicks.
  static inline bool IsAnimating = false;
  // A chapter level is in play.
  static inline bool IsGameStart = false;
  static inline int CurrentChapter = 0;
  static inline int HintCostMultiplier = 1;
  // The endless puzzle's current milestone, whose reward the result popup pays.
  static inline std::optional<BlockEndlessMilestones> BlockEndlessMilestonesConfig;
  // The backend's answer that this version must be updated.
  static inline bool FORCE_UPDATE = false;
  static inline bool IsPause = false;
  static inline bool IsCampaign = false;
  static inline int CurrentLevel = 0;

 private:
  static inline const PerRun kReset{
      IsAnimating,  IsGameStart, CurrentChapter, HintCostMultiplier, BlockEndlessMilestonesConfig,
      FORCE_UPDATE, IsPause,     IsCampaign,     CurrentLevel};
};

}  // namespace qm
