#pragma once

// What screens and games commonly need of the foundation. The helpers, the level packs, the JSON records and
// the decorative animations have headers of their own.

#include "foundation/config/config_manager.h"
#include "foundation/config/game_constant.h"
#include "foundation/config/menu_data.h"
#include "foundation/config/remote_config_values.h"
#include "foundation/core/game_modes.h"
#include "foundation/core/game_statics.h"
#include "foundation/core/log.h"
#include "foundation/core/singleton.h"
#include "foundation/feedback/sounds.h"
#include "foundation/feedback/vibration_manager.h"
#include "foundation/helpers/data_helper.h"
#include "foundation/popups/animation_helper.h"
#include "foundation/popups/popups.h"
#include "foundation/save/data_game_save.h"
#include "foundation/scenes/fit_reso.h"
#include "foundation/scenes/fx_scene_switch.h"
#include "foundation/scenes/scenes.h"
#include "foundation/settings/sdk_settings.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/indicator.h"
#include "foundation/widgets/toast.h"
