/*
 * While enabled, passes the readiness of rewarded ads to the indicator, the click lock and the
 * animation each frame; _animBtn keeps the button's original animation setting for OnDisable to
 * restore.
 */
#include "services/ads/button_show_reward.h"

#include "services/ads/ad_manager.h"

namespace qm {
namespace {

constexpr float kFrameSeconds = 0.1f;

}  // namespace

void ButtonShowReward::OnCreate() { _animBtn = _btn->Anim(); }

void ButtonShowReward::OnEnable() {
  Check = true;
  if (_imgBtn && !_listSpr.empty()) _frames = StartRoutine(PlayFrames());
}

Routine ButtonShowReward::PlayFrames() {
  // The list must not be empty, which OnEnable ensures; three pictures play as 0, 1, 2, 0.
  for (size_t frame = 0;; frame = (frame + 1) % _listSpr.size()) {
    _imgBtn->SetPicture(_listSpr[frame]);
    co_await Seconds(kFrameSeconds);
  }
}

void ButtonShowReward::Update() {
  if (!Check) return;
  const bool ready = Q4RAdManager::IsRewardedAdReady();
  if (_idicator) _idicator->SetActive(!ready);
  _btn->canClick = ready && _btn->CanClickUIEffect();
  _btn->SetAnimOn(ready && _animBtn);
}

void ButtonShowReward::OnDisable() {
  Check = false;
  _frames.Stop();
  if (!_btn) return;
  _btn->canClick = true;
  _btn->SetAnimOn(_animBtn);
}

}  // namespace qm
