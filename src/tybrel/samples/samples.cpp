/*
 * Two components that exercise the analytics calls. One waits frame by frame until the configs are
 * updated, then logs one of them as JSON. The other builds its buttons in the constructor, each
 * bound to a function that sends fixed sample values.
 */
#include "tybrel/samples/samples.h"

#include "engine/engine.h"
#include "tybrel/ab/real_config.h"
#include "tybrel/core/log_utils.h"
#include "tybrel/tybrel_main.h"
#include "tybrel/vaz_log.h"

namespace qm {
namespace {

constexpr Vec2 kButtonSize{620, 140};
constexpr float kButtonPitch = 180;
constexpr float kFirstButtonY = 1.5f * kButtonPitch;

}  // namespace

void TybrelAbConfig::OnStart() { StartRoutine(PrintWhenUpdated()); }

Routine TybrelAbConfig::PrintWhenUpdated() {
  while (!TybrelConfig::UpdatedFromNet()) co_await NextFrame();
  TybrelLogUtils::Info(DumpJson(TybrelConfig::Instance<RealConfig>()->ToJson()), kTybrelMessageColor);
}

TybrelLogSample::TybrelLogSample() {
  AddButton("Resource",
            [] { VAZLog::Log().ResourceLog(1, FlowType::Source, "sample", "daily_gift", "coin", 10); });
  AddButton("Purchase",
            [] { VAZLog::Log().InAppLog(1, "sample_pack", "USD", "$4.99", "sample-1", "", "sample"); });
  AddButton("Level", [] { VAZLog::Log().LevelLog(1, 30, 1, "easy", LevelStatus::Fail); });
  AddButton("Ads", [] { VAZLog::Log().AdsLog(1, AdType::Reward, "sample"); });
}

void TybrelLogSample::AddButton(const char* label, void (*log)()) {
  // The count is read before the new child is added, so it is this button's index: the four land
  // at 270, 90, -90 and -270, which centres the column on 0.
  const float y = kFirstButtonY - kButtonPitch * static_cast<float>(ChildCount());
  Object& button = Child(label, Place::Center({0, y}, kButtonSize));
  button.Add<Image>(Picture::RoundedRect(40), Color::Rgb(0x5a4bc4));
  button.Child("Label", Place::Center({0, 0}, kButtonSize)).Add<Text>(label, TextStyle{.size = 56});
  button.Add<Button>().Clicked.Subscribe(*this, [log] {
    // Tested at each click, not when the button is built, because the modules may finish starting
    // later.
    if (TybrelMain::InitComplete()) log();
  });
}

}  // namespace qm
