/*
 * Sets the frame rate, saves the game when the app is paused, loses the focus or quits, and works
 * out the time away.
 */
#include "services/game_manager.h"

#include <limits>

#include "engine/time/time.h"
#include "foundation/helpers/time_helper.h"
#include "foundation/save/data_game_save.h"
#include "platform/clock.h"

namespace qm {

void Q4RGameManager::OnCreate() {
  Singleton::OnCreate();
  Time::SetTargetFrameRate(kFramesPerSecond);
}

void Q4RGameManager::OnPause(bool paused) {
  if (paused) DataGameSave::SaveToLocal();
}

void Q4RGameManager::OnFocus(bool focused) {
  if (!focused) DataGameSave::SaveToLocal();
}

void Q4RGameManager::OnQuit() {
  // Cleared before the save, so that the file holds the new value.
  DataGameSave::data.IsPlaying = false;
  DataGameSave::SaveToLocal();
}

void Q4RGameManager::CheckTime() {
  const int64_t now = TimeHelper::LoginStamp(Clock::LocalNow()).Timeoff;
  // A negative stamp counts as 0. With now at 1000 and a stamp of 400, timeAFK becomes 600; a
  // difference of 0 or less leaves it unchanged.
  const int64_t away = now - std::max<int64_t>(DataGameSave::data.lastLogin.Timeoff, 0);
  if (away <= 0) return;
  DataGameSave::data.timeAFK = static_cast<int>(std::min<int64_t>(away, std::numeric_limits<int>::max()));
}

}  // namespace qm
